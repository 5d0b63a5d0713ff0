/*
 * Writes a file so that its name leads to either the old content or the complete new content.
 * Regular and new files go through a draft that is renamed into place; devices and the like are
 * written in place. Links are resolved first, so the file at the end is replaced and the link
 * stays.
 */
#include "platform/system/whole_file.h"
#include "platform/qt/system/system_path.h"

#include <QStringView>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteDirectly(const QByteArray& path, const BYTE* bytes, std::size_t size) {
    const int fd = open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    const bool written =
        WriteAllBytes(fd, reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    return close(fd) == 0 && written;
}

// A new file gets the permissions the umask allows, a replaced one keeps its own.
mode_t ModeFor(const QByteArray& path) {
    struct stat old {};
    if (stat(path.constData(), &old) == 0) {
        return old.st_mode & 07777;
    }
    // The mask can be read only by setting it, so it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool ReplaceWhole(const QByteArray& path, const BYTE* bytes, std::size_t size) {
    // The draft lies in the target's folder because rename cannot cross file systems; mkostemp
    // writes the final name into this array.
    QByteArray draft = path + ".XXXXXX";
    const int fd = mkostemp(draft.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // mkostemp creates the draft for its owner alone, hence the fchmod. The data is synced before
    // the rename gives it the real name.
    bool ok =
        fchmod(fd, ModeFor(path)) == 0 &&
        WriteAllBytes(fd, reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)) &&
        fsync(fd) == 0;
    // close comes first in the test so that it runs even after a failure.
    ok = close(fd) == 0 && ok;
    if (!ok || rename(draft.constData(), path.constData()) != 0) {
        unlink(draft.constData());
        return false;
    }
    return true;
}

} // namespace

BOOL WriteWholeFile(const WCHAR* path, const BYTE* bytes, std::size_t size) {
    const QByteArray target = FinalLinkTarget(SystemPathBytes(QStringView(path)));
    // A draft beside a device would be renamed over the device.
    struct stat status {};
    if (stat(target.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return !S_ISDIR(status.st_mode) && WriteDirectly(target, bytes, size) ? TRUE : FALSE;
    }
    return ReplaceWhole(target, bytes, size) ? TRUE : FALSE;
}
