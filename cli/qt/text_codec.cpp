/*
 * Converts both ways through QString, so malformed input yields replacement characters instead of
 * an error.
 */
#include "cli/text_codec.h"

#include <QString>

std::u16string Utf16FromArgument(const char* argument) {
    return QString::fromUtf8(argument).toStdU16String();
}

std::string Utf8FromUtf16(const char16_t* text, std::size_t length) {
    return QString::fromUtf16(text, static_cast<qsizetype>(length)).toStdString();
}
