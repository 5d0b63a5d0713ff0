// The real registry. The values the program stores are checked where they are read, in the
// settings logic, so a damaged value is refused there as it is on every platform. Each value is
// written whole by the system; a batch of them is one transaction of the kernel's transaction
// manager where the system has one (Vista and later): the keys opened during the batch are opened
// in it, and the outermost end commits it, or rolls it back when a write failed. Where there is
// none, a batch is written as it goes.
#include "platform/settings/registry.h"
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

// The transaction calls, looked up once: none of them exists before Vista.
struct TransactionCalls {
    win::HANDLE(WINAPI* create)(win::LPSECURITY_ATTRIBUTES, win::LPGUID, win::DWORD, win::DWORD,
                                win::DWORD, win::DWORD, win::LPWSTR);
    win::BOOL(WINAPI* commit)(win::HANDLE);
    win::BOOL(WINAPI* rollback)(win::HANDLE);
    win::LONG(WINAPI* createKey)(win::HKEY, win::LPCWSTR, win::DWORD, win::LPWSTR, win::DWORD,
                                 win::REGSAM, const win::SECURITY_ATTRIBUTES*, win::PHKEY,
                                 win::LPDWORD, win::HANDLE, win::PVOID);
    win::LONG(WINAPI* openKey)(win::HKEY, win::LPCWSTR, win::DWORD, win::REGSAM, win::PHKEY,
                               win::HANDLE, win::PVOID);
};

template <typename Call> void Find(Call* call, win::HMODULE module, const char* name) {
    *call = module
                ? reinterpret_cast<Call>(reinterpret_cast<void*>(win::GetProcAddress(module, name)))
                : nullptr;
}

const TransactionCalls* Transactions() {
    static const TransactionCalls calls = [] {
        TransactionCalls found{};
        win::HMODULE manager = win::LoadLibraryW(L"ktmw32.dll");
        win::HMODULE registry = win::GetModuleHandleW(L"advapi32.dll");
        Find(&found.create, manager, "CreateTransaction");
        Find(&found.commit, manager, "CommitTransaction");
        Find(&found.rollback, manager, "RollbackTransaction");
        Find(&found.createKey, registry, "RegCreateKeyTransactedW");
        Find(&found.openKey, registry, "RegOpenKeyTransactedW");
        return found;
    }();
    const bool complete =
        calls.create && calls.commit && calls.rollback && calls.createKey && calls.openKey;
    return complete ? &calls : nullptr;
}

struct Batch {
    int depth = 0;
    win::HANDLE transaction = nullptr; // none outside a batch, or without the transaction calls
    LONG failure = ERROR_SUCCESS;      // the first write of the batch that failed
};

Batch batch;

// What CreateTransaction gives when it fails (INVALID_HANDLE_VALUE, which names the system's type
// outside its namespace).
const win::HANDLE NoTransaction = reinterpret_cast<win::HANDLE>(static_cast<win::LONG_PTR>(-1));

LONG Noted(LONG result) {
    if (result != ERROR_SUCCESS && batch.depth > 0 && batch.failure == ERROR_SUCCESS) {
        batch.failure = result;
    }
    return result;
}

} // namespace

LONG RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD options, REGSAM access, HKEY* result) {
    if (batch.transaction) {
        return Transactions()->openKey(Real(root), Real(subKey), options, access, Real(result),
                                       batch.transaction, nullptr);
    }
    return win::RegOpenKeyExW(Real(root), Real(subKey), options, access, Real(result));
}

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD reserved, WCHAR* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition) {
    auto* attributes = static_cast<win::SECURITY_ATTRIBUTES*>(security);
    if (batch.transaction) {
        return Noted(Transactions()->createKey(Real(root), Real(subKey), reserved, Real(keyClass),
                                               options, access, attributes, Real(result),
                                               Real(disposition), batch.transaction, nullptr));
    }
    return Noted(win::RegCreateKeyExW(Real(root), Real(subKey), reserved, Real(keyClass), options,
                                      access, attributes, Real(result), Real(disposition)));
}

LONG RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size) {
    return win::RegQueryValueExW(Real(key), Real(valueName), Real(reserved), Real(type), data,
                                 Real(size));
}

LONG RegDeleteValueW(HKEY key, const WCHAR* valueName) {
    const LONG result = win::RegDeleteValueW(Real(key), Real(valueName));
    return result == ERROR_FILE_NOT_FOUND ? result : Noted(result);
}

LONG RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size) {
    return Noted(win::RegSetValueExW(Real(key), Real(valueName), reserved, type, data, size));
}

LONG RegCloseKey(HKEY key) {
    return win::RegCloseKey(Real(key));
}

void BeginRegistryBatch() {
    if (batch.depth++ > 0) {
        return;
    }
    batch.failure = ERROR_SUCCESS;
    const TransactionCalls* calls = Transactions();
    win::HANDLE transaction =
        calls ? calls->create(nullptr, nullptr, 0, 0, 0, 0, nullptr) : NoTransaction;
    batch.transaction = transaction != NoTransaction ? transaction : nullptr;
}

LONG EndRegistryBatch() {
    if (batch.depth == 0 || --batch.depth > 0) {
        return ERROR_SUCCESS;
    }
    LONG result = batch.failure;
    if (win::HANDLE transaction = batch.transaction) {
        batch.transaction = nullptr;
        const TransactionCalls* calls = Transactions();
        if (result != ERROR_SUCCESS) {
            calls->rollback(transaction);
        } else if (!calls->commit(transaction)) {
            result = static_cast<LONG>(win::GetLastError());
            result = result != ERROR_SUCCESS ? result : ERROR_CANTWRITE;
        }
        win::CloseHandle(transaction);
    }
    return result;
}
