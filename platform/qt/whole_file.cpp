/*
 * Replaces a file's contents as a whole: the bytes go to a temporary file that takes the target's
 * name only on commit, so a failed write leaves the old contents. An existing target that is
 * neither a regular file nor a directory is written in place, and a directory is refused.
 */
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

bool WriteDirectly(const QString& path, const BYTE* bytes, std::size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto length = static_cast<qint64>(size);
    const bool written = file.write(reinterpret_cast<const char*>(bytes), length) == length;
    file.close();
    // Closing can fail too, so the error state is read after it.
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

BOOL WriteWholeFile(const WCHAR* path, const BYTE* bytes, std::size_t size) {
    const QString name = QString::fromUtf16(path);
    // QSaveFile would put its temporary file beside a device and rename it over the device.
    const QFileInfo target(name);
    if (target.exists() && !target.isFile()) {
        return target.isDir() ? FALSE : WriteDirectly(name, bytes, size) ? TRUE : FALSE;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        return FALSE;
    }
    const auto length = static_cast<qint64>(size);
    if (file.write(reinterpret_cast<const char*>(bytes), length) != length) {
        // After this, commit discards the temporary file and returns false.
        file.cancelWriting();
    }
    return file.commit() ? TRUE : FALSE;
}
