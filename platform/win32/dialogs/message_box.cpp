/*
 * Shows a message box, or answers in its place. Each call is decided in a fixed order: a test's
 * answerer comes first and gets a record of the box, a console program has the message written to
 * standard error and gets IDOK, and otherwise the system's box is shown. The narrow call widens
 * its texts and goes through the wide one in the first two cases, so both keep the same order.
 */
#include "platform/dialogs/message_box.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

MessageBoxAnswerer testAnswerer = nullptr;

constexpr const WCHAR* DefaultCaption = u"Error";

void CopyInto(char16_t* target, std::size_t capacity, const WCHAR* text) {
    std::u16string_view view = text ? text : u"";
    // One unit is kept for the closing zero: with a capacity of 4, "Error" is stored as "Err". The
    // capacity must be at least 1, or the subtraction wraps around.
    std::size_t n = std::min(view.size(), capacity - 1);
    std::copy_n(view.data(), n, target);
    target[n] = 0;
}

// A command-line program (the console subsystem) has no one looking at boxes: its messages go to
// standard error instead.
bool IsConsoleProgram() {
    const auto* image = reinterpret_cast<const BYTE*>(win::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const win::IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const win::IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

std::string ToUtf8(const WCHAR* text) {
    const auto* wide = Real(text ? text : u"");
    int bytes = win::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // The length of -1 makes the count include the closing zero. A failed count of 0 still gets
    // one byte, so dropping the last byte below leaves an empty string instead of going under
    // zero.
    std::string utf8(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
    win::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::u16string FromSingleByte(const char* text) {
    std::u16string wide;
    for (; text && *text; ++text) {
        // Without the step through unsigned char, a signed byte 0xE9 would widen to 0xFFE9 instead
        // of 0x00E9.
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
    if (IsConsoleProgram()) {
        std::fprintf(stderr, "%s: %s\n", ToUtf8(caption ? caption : DefaultCaption).c_str(),
                     ToUtf8(text).c_str());
        return IDOK;
    }
    return win::MessageBoxW(Real(owner), Real(text), caption ? Real(caption) : nullptr, type);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    if (testAnswerer || IsConsoleProgram()) {
        std::u16string body = FromSingleByte(text);
        std::u16string title = FromSingleByte(caption ? caption : "Error");
        return MessageBoxW(owner, body.c_str(), title.c_str(), type);
    }
    return win::MessageBoxA(Real(owner), text, caption, type);
}

void SetMessageBoxTestHook(MessageBoxAnswerer answerer) {
    testAnswerer = answerer;
}
