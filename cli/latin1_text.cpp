/*
 * Widens each byte to one or two UTF-8 bytes, so no input is refused.
 */
#include "cli/latin1_text.h"

std::string Latin1ToUtf8(const BYTE* text, std::size_t length) {
    std::string utf8;
    utf8.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const BYTE c = text[i];
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // The top two bits go into the lead byte, the low six into the next: 0xE9 becomes 0xC3
            // 0xA9.
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}
