// The registry's file is read when it is first needed and kept in memory; a later look costs one
// stat, and the file is read again only when another process has replaced it. Writes never leave
// a half-written file: the new text goes into a temporary file beside it, is flushed to disk and
// renamed over the old one, and the folder is synced. An advisory lock on a separate lock file
// keeps two processes from overwriting each other's values: under it the file is looked at
// again, and this process's writes are made on top of whatever another one stored meanwhile.
//
// Paths stay the system's bytes from the environment to each call: a folder whose name is not
// valid in the locale's encoding is still the folder the reader named.
#include "platform/qt/settings/registry_file.h"
#include "platform/qt/system/system_path.h"

#include <QDateTime>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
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

QByteArray HomeFolder() {
    QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QByteArray(entry->pw_dir) : QByteArray("/");
}

bool IsFolder(const QByteArray& path) {
    struct stat status {};
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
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

// A lock file beside the settings, taken by whoever writes them and removed again by them, so
// that none is left behind. A writer that waited for the lock may find that its holder removed
// the file meanwhile: it takes the lock again on the file now at the path, so that two writers
// never hold locks on two different files.
class FileLock {
  public:
    explicit FileLock(const QByteArray& path) : path_(path) {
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

// The folders above it as the umask allows, the folder itself for this user only.
bool MakeFolder(const QByteArray& folder) {
    MakeFolderPath(FolderOf(folder));
    mkdir(folder.constData(), 0700);
    return IsFolder(folder);
}

// A file made read-only is left as it is, even by a process that could write it anyway.
bool ReadOnly(const QByteArray& path) {
    struct stat status {};
    if (stat(path.constData(), &status) != 0) {
        return false;
    }
    return (status.st_mode & 0222) == 0 || access(path.constData(), W_OK) != 0;
}

bool WriteNewFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool ok = WriteAllBytes(fd, bytes.constData(), bytes.size()) && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

// Keeps the old file next to the new one under a name that says why.
bool KeepAside(const QByteArray& path) {
    QByteArray old;
    FileIdentity identity;
    if (ReadWholeFile(path, &old, &identity) != Look::Readable) {
        return false;
    }
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    QByteArray target = path + ".damaged-" + stamp;
    for (int n = 2; access(target.constData(), F_OK) == 0; ++n) {
        target = path + ".damaged-" + stamp + '-' + QByteArray::number(n);
    }
    return WriteNewFile(target, old);
}

// Temporary files left behind by a process that was stopped in the middle of a write. Only
// removed under the lock, when no other process is writing one; with `removing` false, only
// whether there are any.
bool HandleLeftovers(const QByteArray& path, bool removing) {
    const QByteArray prefix = FileNameOf(path) + ".tmp-";
    DIR* folder = opendir(FolderOf(path).constData());
    if (!folder) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = readdir(folder)) {
        struct stat status {};
        if (QByteArray::fromRawData(entry->d_name, qstrlen(entry->d_name)).startsWith(prefix) &&
            fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            found = true;
            if (removing) {
                unlinkat(dirfd(folder), entry->d_name, 0);
            }
        }
    }
    closedir(folder);
    return found;
}

// The new file takes the old one's permissions; a first file is for this user only.
bool ReplaceFile(const QByteArray& path, const QByteArray& text) {
    QByteArray pattern = path + ".tmp-XXXXXX";
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    bool ok = stat(path.constData(), &old) != 0 || fchmod(fd, old.st_mode & 07777) == 0;
    const qsizetype half = text.size() / 2;
    ok = ok && WriteAllBytes(fd, text.constData(), half);
    Observe(RegistryWriteStep::HalfWritten);
    ok = ok && WriteAllBytes(fd, text.constData() + half, text.size() - half) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    Observe(RegistryWriteStep::BeforeRename);
    if (!ok || rename(pattern.constData(), path.constData()) != 0) {
        unlink(pattern.constData());
        return false;
    }
    int folder = open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    } else if (change.removesValue) {
        RemoveRegValue(key, change.name);
    }
}

struct Registry {
    bool started = false; // leftovers of an earlier run were looked for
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

// Once a run, before the file is first read: a write that a crash stopped is cleared away even
// when this run stores nothing. The lock (and its file) is taken only when there is something.
void RemoveEarlierLeftovers() {
    registry.started = true;
    const QByteArray target = FinalLinkTarget(RegistryFilePath());
    if (HandleLeftovers(target, false)) {
        FileLock lock(target + ".lock");
        if (lock.held()) {
            HandleLeftovers(target, true);
        }
    }
}

// Brings the copy up to date with the file; false when the file cannot be read.
bool Refresh() {
    if (registry.refused) {
        return false;
    }
    if (!registry.started) {
        RemoveEarlierLeftovers();
    }
    const QByteArray path = RegistryFilePath();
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

// A settings file that is a symbolic link stays one: the file it points to is replaced, but only
// in a folder that is there; none is made for a link's target.
bool StoreUnderLock() {
    const QByteArray path = RegistryFilePath();
    const QByteArray target = FinalLinkTarget(path);
    if (target != path ? !IsFolder(FolderOf(target)) : !MakeFolder(FolderOf(target))) {
        return false;
    }
    FileLock lock(target + ".lock");
    if (!lock.held() || !Refresh() || ReadOnly(target)) {
        return false;
    }
    if (registry.document.lossy && registry.identity.exists && !KeepAside(target)) {
        return false;
    }
    HandleLeftovers(target, true);
    if (!ReplaceFile(target, FormatRegFile(registry.document))) {
        return false;
    }
    registry.document.lossy = false;
    Identify(RegistryFilePath(), &registry.identity);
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

QByteArray RegistryFilePath() {
    const QByteArray configured = qgetenv("XDG_CONFIG_HOME");
    const QByteArray base = configured.startsWith('/') ? configured : HomeFolder() + "/.config";
    return base + "/lumera/user.reg";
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
