// The per-user registry: keys holding typed values (numbers, text, bytes), kept in the user's
// configuration folder as a .reg text file. Key paths and value names compare without case. A
// store that is there but cannot be read gives ERROR_ACCESS_DENIED to every call, and is never
// written over.
#pragma once

#include "platform/system/types.h"

using REGSAM = DWORD;

extern const HKEY HKEY_CURRENT_USER;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD reserved, WCHAR* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition);
// With no data buffer gives the type and size; with one too small gives ERROR_MORE_DATA and the
// size needed.
LONG RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);
// ERROR_FILE_NOT_FOUND when the key has no such value.
LONG RegDeleteValueW(HKEY key, const WCHAR* valueName);
LONG RegCloseKey(HKEY key);

// Gathers the writes made until the matching EndRegistryBatch and stores them together, so that a
// process stopped in between leaves all of them or none. Inside a batch a write succeeds at once
// and reads give what was written. Batches nest; the outermost end stores.
void BeginRegistryBatch();
// ERROR_SUCCESS when the batch's writes are stored (or there were none to store); otherwise none
// of them is, and the stored values stay as they were.
LONG EndRegistryBatch();
