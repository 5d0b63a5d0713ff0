#include "platform/system/system_info.h"
#include "platform/win32/windows_api.h"

namespace {
DWORD testPlatformId = 0;
bool platformIdSet = false;
} // namespace

static_assert(sizeof(OSVERSIONINFOA) == sizeof(win::OSVERSIONINFOA));

// GetVersionExA is deprecated in the system's headers, not in the system: on every version it
// answers with the family, which is all the program asks of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
BOOL GetVersionExA(OSVERSIONINFOA* info) {
    if (!info || !win::GetVersionExA(reinterpret_cast<win::OSVERSIONINFOA*>(info))) {
        return FALSE;
    }
    if (platformIdSet) {
        info->dwPlatformId = testPlatformId;
    }
    return TRUE;
}
#pragma GCC diagnostic pop

void SetPlatformIdForTests(DWORD platformId) {
    testPlatformId = platformId;
    platformIdSet = true;
}

void InitCommonControls() {
    win::INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    win::InitCommonControlsEx(&controls);
}

const char* ProgramInvocationName() {
    return __argv && __argv[0] ? __argv[0] : "lumera";
}

COLORREF GetSysColor(int index) {
    if (index != COLOR_WINDOW && index != COLOR_WINDOWTEXT) {
        return RGB(255, 255, 255);
    }
    return win::GetSysColor(index);
}
