/*
 * Stored values live under the current user's part of the registry. Value reads go through
 * ReadValue, which returns a block that its receiver releases with FreeMemory; writes go through
 * WriteValue, which makes the key if need be. The functions above these two add the value type,
 * the padding and the conversion, and those named for settings fix the key to SettingsKeyPath.
 */
#include "state/settings_store.h"
#include "platform/settings/registry.h"
#include "platform/system/allocation.h"
#include "state/alloc_or_abort.h"
#include "state/app_settings.h"

#include <cstring>

namespace {

HKEY OpenForReading(const WCHAR* keyPath) {
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) == ERROR_SUCCESS ? key
                                                                                         : nullptr;
}

// Reads the whole value into a buffer with `extra` zero bytes after the data.
BYTE* ReadValue(const WCHAR* keyPath, const WCHAR* valueName, std::size_t extra, DWORD* type,
                DWORD* size) {
    HKEY key = OpenForReading(keyPath);
    if (!key) {
        return nullptr;
    }
    DWORD valueType = 0;
    DWORD valueSize = 0;
    BYTE* data = nullptr;
    // Asked without a buffer, the registry gives only the type and the size; the second query
    // fetches the data. Should the value grow in between, that query fails and the value counts as
    // absent.
    if (RegQueryValueExW(key, valueName, nullptr, &valueType, nullptr, &valueSize) ==
        ERROR_SUCCESS) {
        data = static_cast<BYTE*>(AllocOrAbort(std::size_t{valueSize} + extra));
        std::memset(data, 0, std::size_t{valueSize} + extra);
        if (RegQueryValueExW(key, valueName, nullptr, &valueType, data, &valueSize) !=
            ERROR_SUCCESS) {
            FreeMemory(data);
            data = nullptr;
        }
    }
    RegCloseKey(key);
    // The outputs are set only together with a block, so on failure the caller's own starting
    // values stay.
    if (data) {
        *type = valueType;
        *size = valueSize;
    }
    return data;
}

BOOL WriteValue(const WCHAR* keyPath, const WCHAR* valueName, DWORD type, const void* data,
                DWORD size) {
    HKEY key = nullptr;
    // Opens the key when it exists and creates it otherwise, so a first save needs no preparation.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return FALSE;
    }
    LONG result = RegSetValueExW(key, valueName, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? TRUE : FALSE;
}

// Text read as a number: every unit up to the first 0 counts as a digit, unchecked, so "12"
// gives 12 and a number typed in by hand works. The arithmetic wraps instead of overflowing.
LONG NumberFromText(const BYTE* data, DWORD size) {
    // Unsigned, so that wrapping is defined. For "12" the units 49 and 50 give 1, then 1 * 10 + 2.
    // A minus sign is taken as a digit too: "-5" gives -3, then -30 + 5 = -25. Empty text gives 0,
    // not the caller's default.
    DWORD number = 0;
    for (DWORD i = 0; i + 1 < size; i += 2) {
        WCHAR unit = static_cast<WCHAR>(data[i] | (data[i + 1] << 8));
        if (unit == 0) {
            break;
        }
        number = number * 10 + (static_cast<DWORD>(unit) - 48);
    }
    return static_cast<LONG>(number);
}

} // namespace

// Only a refusal of access counts as unreadable. A key that does not exist yet, as on a first run,
// gives true.
bool StoredSettingsReadable() {
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKeyPath, 0, KEY_READ, &key);
    if (result == ERROR_SUCCESS) {
        RegCloseKey(key);
    }
    return result != ERROR_ACCESS_DENIED;
}

// Gives nothing when the value is absent or is a REG_DWORD of a size other than 4 bytes. Every
// other type is read as text.
std::optional<LONG> ReadStoredRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName) {
    DWORD type = 0;
    DWORD size = 0;
    BYTE* data = ReadValue(keyPath, valueName, 0, &type, &size);
    if (!data) {
        return std::nullopt;
    }
    std::optional<LONG> number;
    if (type != REG_DWORD) {
        number = NumberFromText(data, size);
    } else if (size == 4) {
        LONG stored = 0;
        std::memcpy(&stored, data, 4);
        number = stored;
    }
    FreeMemory(data);
    return number;
}

// A stored 0 is a number like any other and does not bring in the default.
LONG ReadRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName, LONG defaultValue) {
    return ReadStoredRegistryNumber(keyPath, valueName).value_or(defaultValue);
}

BOOL WriteRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName, LONG value) {
    return WriteValue(keyPath, valueName, REG_DWORD, &value, sizeof value);
}

BOOL DeleteRegistryValue(const WCHAR* keyPath, const WCHAR* valueName) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return TRUE; // no key, no value
    }
    const LONG result = RegDeleteValueW(key, valueName);
    RegCloseKey(key);
    // A value that was already gone counts as deleted.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND ? TRUE : FALSE;
}

LONG ReadSettingNumber(const WCHAR* valueName, LONG defaultValue) {
    return ReadRegistryNumber(SettingsKeyPath, valueName, defaultValue);
}

BOOL WriteSettingNumber(const WCHAR* valueName, LONG value) {
    return WriteValue(SettingsKeyPath, valueName, REG_DWORD, &value, sizeof value);
}

// Null when the value is absent; otherwise the caller frees the text. A value of 5 bytes gets a
// block of 8: the odd byte becomes the low half of a third unit, and the fourth unit is the 0 that
// ends the text.
WCHAR* ReadSettingText(const WCHAR* valueName) {
    DWORD type = 0;
    DWORD size = 0;
    // Two zero bytes after the data end the text even when the stored value has no end of its
    // own; a third covers an odd byte count.
    return reinterpret_cast<WCHAR*>(ReadValue(SettingsKeyPath, valueName, 3, &type, &size));
}

BOOL WriteSettingText(const WCHAR* valueName, const WCHAR* text) {
    std::size_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    // The size is in bytes and takes in the final 0: three characters are stored as 2 * 3 + 2 = 8.
    return WriteValue(SettingsKeyPath, valueName, REG_SZ, text, static_cast<DWORD>(2 * length + 2));
}

BYTE* ReadSettingBytes(const WCHAR* valueName, DWORD* size) {
    DWORD type = 0;
    DWORD count = 0;
    BYTE* data = ReadValue(SettingsKeyPath, valueName, 0, &type, &count);
    if (data && size) {
        *size = count;
    }
    return data;
}

// Leaves the buffer untouched when the value is absent, empty or starts with a 0, so a default put
// there beforehand survives.
void ReadSettingByteText(const WCHAR* valueName, char* buffer, std::size_t capacity) {
    DWORD size = 0;
    BYTE* data = ReadSettingBytes(valueName, &size);
    if (data && size > 0 && data[0] != 0 && capacity > 0) {
        std::size_t n = 0;
        // Keeps one place for the final 0: a capacity of 34 takes at most 33 characters. The check
        // against size comes before the read, as the data need not end in a 0.
        while (n + 1 < capacity && n < size && data[n] != 0) {
            buffer[n] = static_cast<char>(data[n]);
            ++n;
        }
        buffer[n] = 0;
    }
    FreeMemory(data);
}

// Empty text is stored as a single 0 byte, which ReadSettingByteText treats like an absent value.
BOOL WriteSettingByteText(const WCHAR* valueName, const char* text) {
    return WriteValue(SettingsKeyPath, valueName, REG_BINARY, text,
                      static_cast<DWORD>(std::strlen(text) + 1));
}

// The fallback comes back as the same pointer, not a copy, and size is then left as it was. A
// caller that passes one must tell the two apart before freeing.
BYTE* ReadSettingBlob(const WCHAR* valueName, BYTE* fallback, DWORD* size) {
    BYTE* data = ReadSettingBytes(valueName, size);
    return data ? data : fallback;
}

BOOL WriteSettingBlob(const WCHAR* valueName, const BYTE* bytes, DWORD count) {
    return WriteValue(SettingsKeyPath, valueName, REG_BINARY, bytes, count);
}
