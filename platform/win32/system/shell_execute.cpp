/*
 * Opens web links and nothing else: a request must carry the verb open and an http or https
 * address, or it fails before the shell is reached. One that passes goes to the test hook if that
 * is set, otherwise to the shell, whose library is loaded on first use.
 */
#include "platform/system/shell_execute.h"
#include "platform/win32/system/late_binding.h"
#include "platform/win32/windows_api.h"

#include <string_view>

namespace {

ShellOpenHook testHook = nullptr;

// The shell's library, large and loading more of its own, is loaded when a link is first opened.
win::BOOL SystemShellExecute(win::SHELLEXECUTEINFOW* info) {
    static const auto found =
        LateBound<decltype(win::ShellExecuteExW)>(L"shell32.dll", "ShellExecuteExW");
    return found && found(info);
}

// Changes only A to Z, so comparisons do not depend on the user's locale.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// An absolute http or https address naming a host, with nothing in it that the shell could read
// as anything but one address: no spaces, quotes or control characters.
bool IsWebAddress(std::u16string_view address) {
    for (char16_t c : address) {
        if (c <= u' ' || c == u'"' || c == 0x7F) {
            return false;
        }
    }
    std::size_t schemeEnd = address.find(u"://");
    if (schemeEnd == std::u16string_view::npos) {
        return false;
    }
    std::u16string_view scheme = address.substr(0, schemeEnd);
    if (!EqualIgnoringCase(scheme, u"http") && !EqualIgnoringCase(scheme, u"https")) {
        return false;
    }
    std::u16string_view rest = address.substr(schemeEnd + 3);
    // The authority ends at the first slash, question mark or hash. From user@host:80/a it is
    // user@host:80, and cutting after the last @ and before the first colon leaves host.
    std::u16string_view authority = rest.substr(0, rest.find_first_of(u"/?#"));
    std::size_t at = authority.rfind(u'@');
    std::u16string_view host =
        at == std::u16string_view::npos ? authority : authority.substr(at + 1);
    host = host.substr(0, host.find(u':'));
    return !host.empty() && host.find_first_of(u"\\") == std::u16string_view::npos;
}

} // namespace

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    if (!info || info->cbSize != sizeof(SHELLEXECUTEINFOW) || !info->lpVerb || !info->lpFile) {
        return FALSE;
    }
    if (!EqualIgnoringCase(info->lpVerb, u"open") || !IsWebAddress(info->lpFile)) {
        return FALSE;
    }
    // The hook sees only addresses that passed both checks; hInstApp is left untouched on this
    // path.
    if (testHook) {
        return testHook(info->lpFile);
    }
    win::SHELLEXECUTEINFOW real{};
    real.cbSize = sizeof real;
    // The added flag keeps the shell from showing its own error box, so the caller learns of a
    // failure from the result alone.
    real.fMask = info->fMask | SEE_MASK_FLAG_NO_UI;
    real.hwnd = Real(info->hwnd);
    real.lpVerb = L"open";
    real.lpFile = Real(info->lpFile);
    real.nShow = info->nShow;
    BOOL opened = SystemShellExecute(&real);
    // Copied back on failure too; it is null when the library could not be loaded.
    info->hInstApp = FromReal<HINSTANCE>(real.hInstApp);
    return opened;
}

void SetShellOpenTestHook(ShellOpenHook hook) {
    testHook = hook;
}
