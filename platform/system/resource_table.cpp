/*
 * Looks resources up by linear search in the active table; a handle is a pointer to the table's
 * own entry, so it must not outlive those entries.
 */
#include "platform/system/resource_table.h"

#include <cstdint>

namespace {

const ResourceTable* activeTable = nullptr; // none: the program's own

const ResourceTable& ActiveTable() {
    return activeTable ? *activeTable : ProgramResources;
}

// Undoes MAKEINTRESOURCEW: the pointer's value is the number, so the narrowing loses nothing once
// IS_INTRESOURCE has passed.
WORD IntegerId(const WCHAR* name) {
    return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
}

} // namespace

HRSRC FindResourceW(HMODULE, const WCHAR* name, const WCHAR* type) {
    if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) {
        return nullptr;
    }
    const ResourceTable& table = ActiveTable();
    for (std::size_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        if (entry.type == IntegerId(type) && entry.id == IntegerId(name)) {
            // With duplicate entries the first one wins.
            return &entry;
        }
    }
    return nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    return resource ? resource->size : 0;
}

const BYTE* LoadResource(HMODULE, HRSRC resource) {
    return resource ? resource->data : nullptr;
}

void SetResourceTableForTesting(const ResourceTable* table) {
    activeTable = table;
}
