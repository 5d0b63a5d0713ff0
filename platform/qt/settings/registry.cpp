// An open key is its path: every query reads the process's one copy of the registry, and every
// change goes through it to the file (registry_file.cpp).
#include "platform/settings/registry.h"
#include "platform/qt/settings/registry_file.h"

#include <cstring>

// Holds no pointer into the document, so a handle stays usable when the file is read again or the
// key list grows and moves its entries.
struct PlatformKey {
    QString path;
    bool writable = false;
};

namespace {

// The one handle not made with new: RegCloseKey must not delete it, and the value calls turn it
// away.
PlatformKey currentUser{QStringLiteral("HKEY_CURRENT_USER"), true};

// Null becomes an empty string, which as a value name means the key's default value.
QString Text(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// With root HKEY_CURRENT_USER and subKey "Software\App" this gives
// "HKEY_CURRENT_USER\Software\App"; a null or empty subKey gives the root's own path. Extra
// backslashes are dropped later, when the path is looked up.
QString JoinedPath(HKEY root, const WCHAR* subKey) {
    QString sub = Text(subKey);
    return sub.isEmpty() ? root->path : root->path + u'\\' + sub;
}

} // namespace

const HKEY HKEY_CURRENT_USER = &currentUser;

LONG RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD, REGSAM access, HKEY* result) {
    if (!root || !result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    const QString path = JoinedPath(root, subKey);
    RegDocument* registry = CurrentRegistry();
    if (!registry) {
        return ERROR_ACCESS_DENIED;
    }
    if (!FindRegKey(*registry, path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = new PlatformKey{path, access != KEY_READ};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD, WCHAR*, DWORD, REGSAM, void*,
                     HKEY* result, DWORD* disposition) {
    if (!root || !result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    const QString path = JoinedPath(root, subKey);
    RegDocument* registry = CurrentRegistry();
    if (!registry) {
        return ERROR_ACCESS_DENIED;
    }
    const bool created = !FindRegKey(*registry, path);
    // With neither a value to set nor one to remove, the change only adds the key.
    if (created && !ChangeRegistry({path, false, {}, 0, {}})) {
        return ERROR_ACCESS_DENIED;
    }
    if (disposition) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    *result = new PlatformKey{path, true};
    return ERROR_SUCCESS;
}

// Callers may ask for the size first by passing null data. A REG_SZ "ab" takes 6 bytes with its
// final 0: a buffer of 4 gets ERROR_MORE_DATA, nothing copied and *size set to 6. The type is
// filled in even then.
LONG RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD*, DWORD* type, BYTE* data,
                      DWORD* size) {
    if (!key || key == HKEY_CURRENT_USER || (data && !size)) {
        return ERROR_INVALID_HANDLE;
    }
    RegDocument* registry = CurrentRegistry();
    if (!registry) {
        return ERROR_ACCESS_DENIED;
    }
    // Looked up afresh on each call, since CurrentRegistry may just have replaced the whole
    // document.
    RegKey* found = FindRegKey(*registry, key->path);
    const RegValue* value = found ? FindRegValue(*found, Text(valueName)) : nullptr;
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Inside a batch, success means only that the copy in memory changed; a failed write shows up
    // in EndRegistryBatch.
    return ChangeRegistry({key->path, true, Text(valueName), type, bytes}) ? ERROR_SUCCESS
                                                                           : ERROR_ACCESS_DENIED;
}

LONG RegDeleteValueW(HKEY key, const WCHAR* valueName) {
    if (!key || key == HKEY_CURRENT_USER) {
        return ERROR_INVALID_HANDLE;
    }
    if (!key->writable) {
        return ERROR_ACCESS_DENIED;
    }
    RegDocument* registry = CurrentRegistry();
    if (!registry) {
        return ERROR_ACCESS_DENIED;
    }
    // Checked first because applying a change adds its key when missing: a delete would otherwise
    // create the key and rewrite the file for nothing.
    RegKey* found = FindRegKey(*registry, key->path);
    if (!found || !FindRegValue(*found, Text(valueName))) {
        return ERROR_FILE_NOT_FOUND;
    }
    return ChangeRegistry({key->path, false, Text(valueName), 0, {}, true}) ? ERROR_SUCCESS
                                                                            : ERROR_ACCESS_DENIED;
}

LONG RegCloseKey(HKEY key) {
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    if (key != HKEY_CURRENT_USER) {
        delete key;
    }
    return ERROR_SUCCESS;
}

// Batches nest, and only the outermost end writes the file, once for all the changes.
void BeginRegistryBatch() {
    OpenRegistryBatch();
}

// A failed write drops every change still waiting, and the next query reads the file's old values.
LONG EndRegistryBatch() {
    return CloseRegistryBatch() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
