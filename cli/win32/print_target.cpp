#include "cli/print_target.h"
#include "cli/text_codec.h"
#include "platform/win32/windows_api.h"

#include <cstring>

const char* const PrintTargetUsage = "[--printer NAME]";

// The spooler's header is left out of the lean system headers; the one call is declared here.
namespace win {
extern "C" __declspec(dllimport) BOOL WINAPI GetDefaultPrinterW(LPWSTR name, LPDWORD size);
} // namespace win

namespace {

constexpr std::size_t LongestName = 127; // what the settings block holds

} // namespace

bool TakePrintTargetOption(const char* option, const char* value, std::u16string* target) {
    if (std::strcmp(option, "--printer") != 0) {
        return false;
    }
    *target = Utf16FromArgument(value);
    return !target->empty() && target->size() <= LongestName;
}

bool PrintTargetComplete(const std::u16string&) {
    return true; // without a name, the default printer
}

bool PrintTargetSettings(const std::u16string& target, DEVMODEW* settings) {
    std::u16string name = target;
    if (name.empty()) {
        win::WCHAR found[LongestName + 1]{};
        win::DWORD size = LongestName + 1;
        if (!win::GetDefaultPrinterW(found, &size)) {
            return false;
        }
        name = reinterpret_cast<const char16_t*>(found);
    }
    *settings = MakePrinterSettings(reinterpret_cast<const WCHAR*>(name.c_str()), nullptr);
    return true;
}
