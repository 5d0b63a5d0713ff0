// Writes never leave a half-written settings file: the new text goes into a temporary file in the
// same folder, is flushed to disk and renamed over the old one, and the folder is synced. An
// advisory lock on a separate lock file keeps two processes from overwriting each other's values.
#include "platform/qt/registry_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void (*writeObserver)(RegistryWriteStep) = nullptr;

void Observe(RegistryWriteStep step) {
    if (writeObserver) {
        writeObserver(step);
    }
}

QString HomeFolder() {
    QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) {
        return QFile::decodeName(home);
    }
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QStringLiteral("/");
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        ssize_t written = write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

class FileLock {
  public:
    explicit FileLock(const QString& path) {
        fd_ = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd_);
                fd_ = -1;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            close(fd_); // releases the lock
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_;
};

bool MakeFolder(const QString& folder) {
    QDir().mkpath(QFileInfo(folder).absolutePath());
    mkdir(QFile::encodeName(folder).constData(), 0700);
    return QFileInfo(folder).isDir();
}

// Keeps the old file next to the new one under a name that says why.
bool KeepAside(const QString& path) {
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
    return QFile::copy(path, target);
}

// Temporary files left behind by a process that was stopped in the middle of a write.
void RemoveLeftovers(const QString& folder, const QString& fileName) {
    QDir dir(folder);
    for (const QString& name :
         dir.entryList({fileName + QStringLiteral(".tmp-*")}, QDir::Files | QDir::Hidden)) {
        dir.remove(name);
    }
}

bool ReplaceFile(const QString& path, const QByteArray& text) {
    const QFileInfo info(path);
    QByteArray pattern = QFile::encodeName(path + QStringLiteral(".tmp-XXXXXX"));
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const qsizetype half = text.size() / 2;
    bool ok = WriteAll(fd, text.constData(), half);
    Observe(RegistryWriteStep::HalfWritten);
    ok = ok && WriteAll(fd, text.constData() + half, text.size() - half) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    Observe(RegistryWriteStep::BeforeRename);
    if (!ok || rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        unlink(pattern.constData());
        return false;
    }
    int folder = open(QFile::encodeName(info.absolutePath()).constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

} // namespace

QString RegistryFilePath() {
    QByteArray configured = qgetenv("XDG_CONFIG_HOME");
    QString base = configured.startsWith('/') ? QFile::decodeName(configured)
                                              : HomeFolder() + QStringLiteral("/.config");
    return base + QStringLiteral("/lumera/user.reg");
}

RegDocument ReadRegistryFile() {
    QFile file(RegistryFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ParseRegFile(file.readAll());
}

bool UpdateRegistryFile(const std::function<bool(RegDocument&)>& change) {
    const QString path = RegistryFilePath();
    const QFileInfo info(path);
    if (!MakeFolder(info.absolutePath())) {
        return false;
    }
    FileLock lock(path + QStringLiteral(".lock"));
    if (!lock.held()) {
        return false;
    }
    RegDocument document = ReadRegistryFile();
    if (!change(document)) {
        return true;
    }
    if (document.lossy && QFileInfo::exists(path) && !KeepAside(path)) {
        return false;
    }
    RemoveLeftovers(info.absolutePath(), info.fileName());
    return ReplaceFile(path, FormatRegFile(document));
}

void SetRegistryWriteObserverForTests(void (*observer)(RegistryWriteStep step)) {
    writeObserver = observer;
}
