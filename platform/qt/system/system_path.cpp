/*
 * Converts paths between the system's bytes and UTF-16 text, and does the file work that needs
 * those bytes. Decoding and encoding mirror each other, so a path turned into text and back gives
 * the same bytes. The folder, link and writing helpers work on bytes and report failure by their
 * result, leaving no state behind between calls.
 */
#include "platform/qt/system/system_path.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Combined with a byte from 0x80 up, this gives U+DC80 to U+DCFF. Bytes below 0x80 are characters
// already and are not escaped.
constexpr char16_t EscapedByte = 0xDC00;

// The length of the valid UTF-8 sequence at `at` and its code point, or 0.
int ReadSequence(const QByteArray& bytes, qsizetype at, char32_t* point) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF, so
    // none of them is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        *point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        *point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        *point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        *point = *point << 6 | (next & 0x3F);
    }
    // Encoded surrogates are refused so that they cannot be confused with escaped bytes: ED B2 80
    // would otherwise decode to U+DC80, which stands for the single byte 80.
    const bool surrogate = *point >= 0xD800 && *point <= 0xDFFF;
    // The least value rejects overlong forms: E0 80 AF decodes to 0x2F, below 0x800, and so counts
    // as invalid.
    return *point >= least && *point <= 0x10FFFF && !surrogate ? length : 0;
}

void AppendUtf8(char32_t point, QByteArray* out) {
    if (point < 0x80) {
        out->append(static_cast<char>(point));
    } else if (point < 0x800) {
        out->append(static_cast<char>(0xC0 | point >> 6));
        out->append(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out->append(static_cast<char>(0xE0 | point >> 12));
        out->append(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
        out->append(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out->append(static_cast<char>(0xF0 | point >> 18));
        out->append(static_cast<char>(0x80 | (point >> 12 & 0x3F)));
        out->append(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
        out->append(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

} // namespace

QString SystemPathText(const QByteArray& path) {
    QString text;
    text.reserve(path.size());
    for (qsizetype at = 0; at < path.size();) {
        const auto byte = static_cast<unsigned char>(path[at]);
        char32_t point = byte;
        const int length = byte < 0x80 ? 1 : ReadSequence(path, at, &point);
        if (length == 0) {
            text.append(QChar(static_cast<char16_t>(EscapedByte | byte)));
            // Only one byte is passed over, so the next one is tried as a fresh start: E2 82 41
            // becomes U+DCE2, U+DC82 and "A".
            ++at;
            continue;
        }
        if (point >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(point)));
            text.append(QChar(QChar::lowSurrogate(point)));
        } else {
            text.append(QChar(static_cast<char16_t>(point)));
        }
        at += length;
    }
    return text;
}

QByteArray SystemPathBytes(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // A pair is taken whole. Split up, its high half would become U+FFFD and a low half from
        // U+DC80 to U+DCFF a raw byte.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
            QChar::isLowSurrogate(text[at + 1].unicode())) {
            AppendUtf8(QChar::surrogateToUcs4(unit, text[++at].unicode()), &bytes);
        } else if (unit >= EscapedByte + 0x80 && unit <= EscapedByte + 0xFF) {
            bytes.append(static_cast<char>(unit & 0xFF));
        } else {
            // Any other lone surrogate has no UTF-8 form, so it is replaced and does not survive
            // the trip back.
            AppendUtf8(QChar::isSurrogate(unit) ? U'\uFFFD' : unit, &bytes);
        }
    }
    return bytes;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
}

bool FolderOfFileIsThere(QStringView path) {
    struct stat status {};
    return stat(FolderOf(SystemPathBytes(path)).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

QByteArray FileNameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray FinalLinkTarget(const QByteArray& path) {
    QByteArray current = path;
    // The usual end is readlink failing because the path is no link; the limit stops links that
    // lead round in a circle.
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        const ssize_t length = readlink(current.constData(), target, sizeof target);
        // A completely filled buffer may hold a shortened target, so it is not followed.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            break;
        }
        const QByteArray next(target, length);
        // A link /a/x that holds "b/c" leads to /a/b/c.
        current = next.startsWith('/') ? next : FolderOf(current) + '/' + next;
    }
    return current;
}

bool MakeFolderPath(const QByteArray& folder) {
    // The search starts at 1 to pass over the root's slash: /a/b makes /a here and /a/b after the
    // loop.
    for (qsizetype slash = folder.indexOf('/', 1); slash > 0;
         slash = folder.indexOf('/', slash + 1)) {
        // Failure is ignored because the folder often exists already; the stat at the end decides
        // the result.
        mkdir(folder.left(slash).constData(), 0777);
    }
    mkdir(folder.constData(), 0777);
    struct stat status {};
    return stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool WriteAllBytes(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, static_cast<std::size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // One write may take only part of the data, so the next continues where it stopped.
        data += written;
        size -= written;
    }
    return true;
}
