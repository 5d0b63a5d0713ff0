// Each open key holds the values it had when it was opened; every change goes to the file at
// once, merged into what the file holds at that moment.
#include "platform/registry.h"
#include "platform/qt/registry_file.h"

#include <cstring>

// Lets callers open, create, read and write registry keys through opaque handles, each a
// heap-allocated PlatformKey except the static root. Opening or creating a key resolves its full
// path and copies its values into the handle; queries then read that copy without touching the
// file. A set goes to the file first and reaches the handle's copy only if that succeeds, so other
// handles open on the same key keep their older values. Each handle from open or create must go to
// RegCloseKey once.
struct PlatformKey {
    QString path;
    // Set for any access other than exactly KEY_READ, and for every handle RegCreateKeyExW
    // returns.
    bool writable = false;
    RegKey snapshot;
};

namespace {

// Its snapshot stays empty: the root only supplies a path prefix, and value calls on it are
// rejected.
PlatformKey currentUser{QStringLiteral("HKEY_CURRENT_USER"), true, {}};

QString Text(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Any open key can serve as root: "HKEY_CURRENT_USER\Software" with "App" gives
// "HKEY_CURRENT_USER\Software\App". A null or empty subkey names the root key itself.
QString JoinedPath(HKEY root, const WCHAR* subKey) {
    QString sub = Text(subKey);
    return sub.isEmpty() ? root->path : root->path + u'\\' + sub;
}

bool ValidRoot(HKEY key) {
    return key != nullptr;
}

} // namespace

const HKEY HKEY_CURRENT_USER = &currentUser;

LONG RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD, REGSAM access, HKEY* result) {
    if (!ValidRoot(root) || !result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    const QString path = JoinedPath(root, subKey);
    RegDocument document = ReadRegistryFile();
    // Points into the local document, so the key has to be copied into the handle before
    // returning.
    RegKey* found = FindRegKey(document, path);
    if (!found) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = new PlatformKey{path, access != KEY_READ, *found};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD, WCHAR*, DWORD, REGSAM, void*,
                     HKEY* result, DWORD* disposition) {
    if (!ValidRoot(root) || !result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    const QString path = JoinedPath(root, subKey);
    RegKey snapshot;
    bool created = false;
    bool written = UpdateRegistryFile([&](RegDocument& document) {
        if (RegKey* found = FindRegKey(document, path)) {
            snapshot = *found;
            // The key exists, so the file needs no rewrite.
            return false;
        }
        document.keys.push_back({path, {}});
        snapshot = document.keys.back();
        created = true;
        return true;
    });
    if (!written) {
        return ERROR_ACCESS_DENIED;
    }
    if (disposition) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    *result = new PlatformKey{snapshot.path, true, snapshot};
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD*, DWORD* type, BYTE* data,
                      DWORD* size) {
    if (!key || key == HKEY_CURRENT_USER || (data && !size)) {
        return ERROR_INVALID_HANDLE;
    }
    const RegValue* value = FindRegValue(key->snapshot, Text(valueName));
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type) {
        *type = value->type;
    }
    const DWORD needed = static_cast<DWORD>(value->data.size());
    if (!data) {
        if (size) {
            *size = needed;
        }
        return ERROR_SUCCESS;
    }
    // With 12 bytes stored and room for 8, the size becomes 12 and nothing is copied, so the
    // caller can retry with a larger buffer. The type is already filled in by then.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value->data.constData(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD, DWORD type, const BYTE* data,
                    DWORD size) {
    if (!key || key == HKEY_CURRENT_USER || (!data && size > 0)) {
        return ERROR_INVALID_HANDLE;
    }
    if (!key->writable) {
        return ERROR_ACCESS_DENIED;
    }
    const QString name = Text(valueName);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool written = UpdateRegistryFile([&](RegDocument& document) {
        // Looked up again by path, since the key may have gone from the file after this handle was
        // opened; it is then added back with only this value.
        RegKey* target = FindRegKey(document, key->path);
        if (!target) {
            document.keys.push_back({key->path, {}});
            target = &document.keys.back();
        }
        SetRegValue(*target, name, type, bytes);
        return true;
    });
    if (!written) {
        return ERROR_ACCESS_DENIED;
    }
    SetRegValue(key->snapshot, name, type, bytes);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    // The root is a static object, so closing it succeeds without deleting anything.
    if (key != HKEY_CURRENT_USER) {
        delete key;
    }
    return ERROR_SUCCESS;
}
