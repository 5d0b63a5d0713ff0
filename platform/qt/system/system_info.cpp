/*
 * Answers version queries with fixed values: major version 10, a platform id that can be replaced,
 * and zero in the other fields except the size, which the caller must have set large enough.
 */
#include "platform/system/system_info.h"

#include <cerrno>
#include <cstring>

namespace {
DWORD platformId = VER_PLATFORM_WIN32_NT;
}

BOOL GetVersionExA(OSVERSIONINFOA* info) {
    if (!info || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) {
        return FALSE;
    }
    std::memset(info, 0, sizeof(OSVERSIONINFOA));
    info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    info->dwMajorVersion = 10;
    info->dwPlatformId = platformId;
    return TRUE;
}

void SetPlatformIdForTests(DWORD id) {
    platformId = id;
}

void InitCommonControls() {}

const char* ProgramInvocationName() {
    return program_invocation_name;
}
