// The registry operations: the only way any part of the program reads or writes stored settings.
// Every operation opens its key and closes it again; nothing is cached. Buffers handed out come
// from AllocOrAbort and are released by the caller with FreeMemory.
#pragma once

#include "platform/system/types.h"

#include <cstddef>
#include <optional>

// False when the stored settings are there but cannot be read: every read then gives its
// default, and nothing is written over them.
bool StoredSettingsReadable();

LONG ReadRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName, LONG defaultValue);
// The same number, or none when the value is not stored (or cannot be read).
std::optional<LONG> ReadStoredRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName);
// A number stored under any key, which is made when missing; and a value removed (TRUE when it is
// gone, also when it was never there).
BOOL WriteRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName, LONG value);
BOOL DeleteRegistryValue(const WCHAR* keyPath, const WCHAR* valueName);
LONG ReadSettingNumber(const WCHAR* valueName, LONG defaultValue);
BOOL WriteSettingNumber(const WCHAR* valueName, LONG value);

WCHAR* ReadSettingText(const WCHAR* valueName); // 0-terminated, or none
BOOL WriteSettingText(const WCHAR* valueName, const WCHAR* text);

// The value's bytes, or none; the byte count goes to `size` when asked.
BYTE* ReadSettingBytes(const WCHAR* valueName, DWORD* size);
// Copies a stored single-byte text into the buffer, cut to capacity - 1 and 0-terminated; leaves
// the buffer as it was when nothing or an empty text is stored.
void ReadSettingByteText(const WCHAR* valueName, char* buffer, std::size_t capacity);
BOOL WriteSettingByteText(const WCHAR* valueName, const char* text); // its bytes and the 0

BYTE* ReadSettingBlob(const WCHAR* valueName, BYTE* fallback, DWORD* size);
BOOL WriteSettingBlob(const WCHAR* valueName, const BYTE* bytes, DWORD count);
