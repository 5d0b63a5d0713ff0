/*
 * Puts a message box request to the system, or to a test answerer when one is set. In a test the
 * narrow call widens its strings and goes through the wide one, so both arrive as the same record.
 * The answerer is shared state and stays set until it is replaced or cleared with null.
 */
#include "platform/message_box.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

MessageBoxAnswerer testAnswerer = nullptr;

constexpr const WCHAR* DefaultCaption = u"Error";

void CopyInto(char16_t* target, std::size_t capacity, const WCHAR* text) {
    std::u16string_view view = text ? text : u"";
    // One unit is kept for the terminator, so capacity must be at least 1; five characters into
    // four units leave three and the zero.
    std::size_t n = std::min(view.size(), capacity - 1);
    std::copy_n(view.data(), n, target);
    target[n] = 0;
}

std::u16string FromSingleByte(const char* text) {
    std::u16string wide;
    for (; text && *text; ++text) {
        // Without the cast a signed char would extend its sign: 0xE9 must become U+00E9, not
        // U+FFE9.
        wide.push_back(static_cast<unsigned char>(*text));
    }
    return wide;
}

} // namespace

int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
    if (testAnswerer) {
        MessageBoxRecord record{};
        record.owner = owner;
        record.type = type;
        CopyInto(record.text, std::size(record.text), text);
        CopyInto(record.caption, std::size(record.caption), caption ? caption : DefaultCaption);
        return testAnswerer(record);
    }
    return win::MessageBoxW(Real(owner), Real(text), caption ? Real(caption) : nullptr, type);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    if (testAnswerer) {
        std::u16string body = FromSingleByte(text);
        std::u16string title = FromSingleByte(caption ? caption : "Error");
        return MessageBoxW(owner, body.c_str(), title.c_str(), type);
    }
    return win::MessageBoxA(Real(owner), text, caption, type);
}

void SetMessageBoxTestHook(MessageBoxAnswerer answerer) {
    testAnswerer = answerer;
}
