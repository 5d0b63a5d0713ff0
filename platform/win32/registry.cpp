// The real registry. The values the program stores are checked where they are read, in the
// settings logic, so a damaged value is refused there as it is on every platform. Each value is
// written whole by the system; a batch of them is not one transaction here, only written as it
// goes.
#include "platform/registry.h"
#include "platform/win32/windows_api.h"

const HKEY HKEY_CURRENT_USER = FromReal<HKEY>(static_cast<std::uintptr_t>(0x80000001));

namespace {

win::HKEY* Real(HKEY* key) {
    return reinterpret_cast<win::HKEY*>(key);
}

win::DWORD* Real(DWORD* value) {
    static_assert(sizeof(win::DWORD) == sizeof(DWORD));
    return reinterpret_cast<win::DWORD*>(value);
}

} // namespace

LONG RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD options, REGSAM access, HKEY* result) {
    return win::RegOpenKeyExW(Real(root), Real(subKey), options, access, Real(result));
}

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD reserved, WCHAR* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition) {
    return win::RegCreateKeyExW(Real(root), Real(subKey), reserved, Real(keyClass), options, access,
                                static_cast<win::SECURITY_ATTRIBUTES*>(security), Real(result),
                                Real(disposition));
}

LONG RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size) {
    return win::RegQueryValueExW(Real(key), Real(valueName), Real(reserved), Real(type), data,
                                 Real(size));
}

LONG RegDeleteValueW(HKEY key, const WCHAR* valueName) {
    return win::RegDeleteValueW(Real(key), Real(valueName));
}

LONG RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size) {
    return win::RegSetValueExW(Real(key), Real(valueName), reserved, type, data, size);
}

LONG RegCloseKey(HKEY key) {
    return win::RegCloseKey(Real(key));
}

void BeginRegistryBatch() {}

LONG EndRegistryBatch() {
    return ERROR_SUCCESS;
}
