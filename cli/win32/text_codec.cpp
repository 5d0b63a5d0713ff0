// Arguments arrive in the system's ANSI code page, as the C library hands them to main.
#include "cli/text_codec.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The pointer casts below need both types to have equal size.
static_assert(sizeof(WCHAR) == sizeof(char16_t));

std::u16string Utf16FromArgument(const char* argument) {
    int units = MultiByteToWideChar(CP_ACP, 0, argument, -1, nullptr, 0);
    // The count includes the terminator: "ab" gives 3, trimmed to 2 below. On failure it is 0, and
    // the single unit leaves an empty string.
    std::u16string text(units > 0 ? static_cast<std::size_t>(units) : 1, u'\0');
    MultiByteToWideChar(CP_ACP, 0, argument, -1, reinterpret_cast<WCHAR*>(text.data()), units);
    text.resize(text.size() - 1);
    return text;
}

std::string Utf8FromUtf16(const char16_t* text, std::size_t length) {
    const auto* wide = reinterpret_cast<const WCHAR*>(text);
    const int count = static_cast<int>(length);
    // An explicit length adds no terminator; length 0 fails and gives an empty string.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, count, nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, count, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}
