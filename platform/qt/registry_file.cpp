// The registry's file is read when it is first needed and kept in memory; a later look costs one
// stat, and the file is read again only when another process has replaced it. Writes never leave
// a half-written file: the new text goes into a temporary file beside it, is flushed to disk and
// renamed over the old one, and the folder is synced. An advisory lock on a separate lock file
// keeps two processes from overwriting each other's values: under it the file is looked at
// again, and this process's writes are made on top of whatever another one stored meanwhile.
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

// What the file was when it was last read or written; a file replaced since differs in one of
// these.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const {
        return exists == other.exists &&
               (!exists || (device == other.device && inode == other.inode && size == other.size &&
                            Same(modified, other.modified) && Same(changed, other.changed)));
    }
    static bool Same(const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
};

enum class Look { Missing, Readable, Unreadable };

FileIdentity IdentityOf(const struct stat& status) {
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool MissingFileError(int error) {
    return error == ENOENT || error == ENOTDIR;
}

Look Identify(const QByteArray& path, FileIdentity* identity) {
    struct stat status {};
    if (stat(path.constData(), &status) != 0) {
        *identity = {};
        return MissingFileError(errno) ? Look::Missing : Look::Unreadable;
    }
    *identity = IdentityOf(status);
    return S_ISREG(status.st_mode) ? Look::Readable : Look::Unreadable;
}

// Never waits: a FIFO or a device in the file's place is not read, only turned away.
Look ReadWholeFile(const QByteArray& path, QByteArray* bytes, FileIdentity* identity) {
    *identity = {};
    bytes->clear();
    int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return MissingFileError(errno) ? Look::Missing : Look::Unreadable;
    }
    struct stat status {};
    Look look =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? Look::Readable : Look::Unreadable;
    if (look == Look::Readable) {
        *identity = IdentityOf(status);
        bytes->reserve(static_cast<qsizetype>(status.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                look = Look::Unreadable;
                break;
            }
            if (got == 0) {
                break;
            }
            bytes->append(buffer, got);
        }
    }
    close(fd);
    return look;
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

// A lock file beside the settings, taken by whoever writes them and removed again by them, so
// that none is left behind. A writer that waited for the lock may find that its holder removed
// the file meanwhile: it takes the lock again on the file now at the path, so that two writers
// never hold locks on two different files.
class FileLock {
  public:
    explicit FileLock(const QString& path) : path_(QFile::encodeName(path)) {
        while (fd_ < 0) {
            fd_ = open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd_ < 0) {
                return;
            }
            int locked = 0;
            while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked != 0) {
                Close();
                return;
            }
            if (!StillAtPath()) {
                Close();
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            unlink(path_.constData()); // while still held, so no one else is holding it now
            Close();
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    bool StillAtPath() const {
        struct stat held {};
        struct stat atPath {};
        return fstat(fd_, &held) == 0 && stat(path_.constData(), &atPath) == 0 &&
               held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
    }
    void Close() {
        close(fd_); // releases the lock
        fd_ = -1;
    }

    QByteArray path_;
    int fd_ = -1;
};

bool MakeFolder(const QString& folder) {
    QDir().mkpath(QFileInfo(folder).absolutePath());
    mkdir(QFile::encodeName(folder).constData(), 0700);
    return QFileInfo(folder).isDir();
}

// A settings file that is a symbolic link stays one: the file it points to is replaced.
QString WrittenPath(const QString& path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            break;
        }
        current = info.symLinkTarget();
    }
    return current;
}

// A file made read-only is left as it is, even by a process that could write it anyway.
bool ReadOnly(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (stat(name.constData(), &status) != 0) {
        return false;
    }
    return (status.st_mode & 0222) == 0 || access(name.constData(), W_OK) != 0;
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

void Apply(RegDocument& document, const RegChange& change) {
    RegKey& key = AddRegKey(document, change.keyPath);
    if (change.setsValue) {
        SetRegValue(key, change.name, change.type, change.data);
    }
}

struct Registry {
    bool read = false;    // `document` holds the file as `identity` describes it
    bool refused = false; // the file could not be read: it is left alone for the whole run
    FileIdentity identity;
    RegDocument document;
    std::vector<RegChange> unstored; // made on top of the file's values, not yet in it
    int batchDepth = 0;
};

Registry registry;

void Refuse() {
    registry.refused = true;
    registry.document = {};
    registry.unstored.clear();
}

// Brings the copy up to date with the file; false when the file cannot be read.
bool Refresh() {
    if (registry.refused) {
        return false;
    }
    const QByteArray path = QFile::encodeName(RegistryFilePath());
    FileIdentity now;
    if (Identify(path, &now) == Look::Unreadable) {
        Refuse();
        return false;
    }
    if (registry.read && now == registry.identity) {
        return true;
    }
    QByteArray bytes;
    const Look look = ReadWholeFile(path, &bytes, &now);
    if (look == Look::Unreadable) {
        Refuse();
        return false;
    }
    registry.document = look == Look::Readable ? ParseRegFile(bytes) : RegDocument{};
    registry.identity = now;
    registry.read = true;
    for (const RegChange& change : registry.unstored) {
        Apply(registry.document, change);
    }
    return true;
}

bool StoreUnderLock() {
    const QString target = WrittenPath(RegistryFilePath());
    const QFileInfo info(target);
    if (!MakeFolder(info.absolutePath())) {
        return false;
    }
    FileLock lock(target + QStringLiteral(".lock"));
    if (!lock.held() || !Refresh() || ReadOnly(target)) {
        return false;
    }
    if (registry.document.lossy && registry.identity.exists && !KeepAside(target)) {
        return false;
    }
    RemoveLeftovers(info.absolutePath(), info.fileName());
    if (!ReplaceFile(target, FormatRegFile(registry.document))) {
        return false;
    }
    registry.document.lossy = false;
    Identify(QFile::encodeName(RegistryFilePath()), &registry.identity);
    return true;
}

// Whatever happens, nothing stays unstored: a failed store drops this run's unstored writes and
// the file is read afresh, so that the old values are what the program sees.
bool Store() {
    const bool stored = StoreUnderLock();
    registry.unstored.clear();
    if (!stored) {
        registry.read = false;
    }
    return stored;
}

} // namespace

QString RegistryFilePath() {
    QByteArray configured = qgetenv("XDG_CONFIG_HOME");
    QString base = configured.startsWith('/') ? QFile::decodeName(configured)
                                              : HomeFolder() + QStringLiteral("/.config");
    return base + QStringLiteral("/lumera/user.reg");
}

RegDocument* CurrentRegistry() {
    return Refresh() ? &registry.document : nullptr;
}

bool ChangeRegistry(const RegChange& change) {
    if (!Refresh()) {
        return false;
    }
    Apply(registry.document, change);
    registry.unstored.push_back(change);
    return registry.batchDepth > 0 || Store();
}

void OpenRegistryBatch() {
    ++registry.batchDepth;
}

bool CloseRegistryBatch() {
    if (registry.batchDepth > 0 && --registry.batchDepth > 0) {
        return true;
    }
    if (registry.refused) {
        return false;
    }
    return registry.unstored.empty() || Store();
}

void SetRegistryWriteObserverForTests(void (*observer)(RegistryWriteStep step)) {
    writeObserver = observer;
}

void ForgetRegistryFileForTests() {
    registry = Registry{};
}
