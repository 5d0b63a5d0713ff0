/*
 * Builds web addresses in fixed buffers and hands them to the shell. OpenWebSite passes the
 * product's address as it stands, while OpenUpdatePage puts one together piece by piece with
 * Append and AppendEscaped before both end in OpenUrl. The pieces rely on the buffer being
 * 0-terminated after each step, because each append finds its place by looking for that 0.
 */
#include "about/web_link.h"
#include "platform/system/shell_execute.h"
#include "product/product_info.h"

#include <cstdio>

namespace {

constexpr std::size_t UpdateAddressCapacity = 200;

std::size_t LengthOf(const WCHAR* text) {
    std::size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

// The address must already be 0-terminated within capacity. Text that is too long is cut: with a
// capacity of 5, "ab" and "xyz" give "abxy" and the 0.
void Append(WCHAR* address, std::size_t capacity, const WCHAR* text) {
    std::size_t end = LengthOf(address);
    for (; *text != 0 && end + 1 < capacity; ++text) {
        address[end++] = *text;
    }
    address[end] = 0;
}

bool StaysAsItIs(WCHAR c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           c == u'.' || c == u'/';
}

} // namespace

BOOL OpenUrl(HWND owner, const WCHAR* address) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // A failure shows no message box of the shell's; it is told only by the return value.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner;
    info.lpVerb = u"Open";
    info.lpFile = address;
    return ShellExecuteExW(&info);
}

void OpenWebSite(HWND owner) {
    OpenUrl(owner, ProductWebSite);
}

void AppendEscaped(WCHAR* address, std::size_t capacity, const WCHAR* text) {
    for (; *text != 0; ++text) {
        WCHAR piece[8] = {*text, 0};
        if (*text == u' ') {
            piece[0] = u'+';
        } else if (!StaysAsItIs(*text)) {
            char hex[8];
            int n = std::snprintf(hex, sizeof hex, "%%%.2X", static_cast<unsigned>(*text));
            // Runs to n inclusive, so the terminating 0 is copied too.
            for (int i = 0; i <= n; ++i) {
                piece[i] = static_cast<WCHAR>(hex[i]);
            }
        }
        std::size_t before = LengthOf(address);
        // The 1 is for the terminating 0: with 7 units used, "%2D" needs a capacity of 11.
        if (before + LengthOf(piece) + 1 > capacity) {
            return; // an escape is never cut in half
        }
        Append(address, capacity, piece);
    }
}

void OpenUpdatePage(HWND owner) {
    // The zeros make it an empty string, which the first Append needs.
    WCHAR address[UpdateAddressCapacity] = {};
    Append(address, UpdateAddressCapacity, ProductWebSite);
    Append(address, UpdateAddressCapacity, u"/cgi-bin/upgrade?p=windows/");
    AppendEscaped(address, UpdateAddressCapacity, ProductIdentifier);
    Append(address, UpdateAddressCapacity, u"&v=");
    Append(address, UpdateAddressCapacity, ProgramVersion);
    OpenUrl(owner, address);
}

void WebSiteHost(WCHAR* host, std::size_t capacity) {
    const WCHAR* start = ProductWebSite;
    for (const WCHAR* c = start; c[0] != 0; ++c) {
        // The tests run left to right and stop at the first mismatch, so nothing past the
        // terminating 0 is read. Without "://" the host is taken from the start of the address.
        if (c[0] == u':' && c[1] == u'/' && c[2] == u'/') {
            start = c + 3;
            break;
        }
    }
    std::size_t n = 0;
    for (; start[n] != 0 && start[n] != u'/' && n + 1 < capacity; ++n) {
        host[n] = start[n];
    }
    host[n] = 0;
}
