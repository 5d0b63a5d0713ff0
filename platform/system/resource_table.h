// Raw data carried in the program image, found by kind and number. The build links one table of
// resources into the program (resources/, packed by tools/); tests can put their own in its place.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

struct ResourceEntry {
    WORD type; // RcDataResourceType, ...
    WORD id;
    const BYTE* data;
    DWORD size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};

constexpr WORD RcDataResourceType = 10;
inline const WCHAR* const RT_RCDATA = MAKEINTRESOURCEW(RcDataResourceType);

using HMODULE = HINSTANCE;
using HRSRC = const ResourceEntry*;

// The module is always the program itself; none means the same. Names and kinds must be integer
// ids: there are no named resources.
HRSRC FindResourceW(HMODULE module, const WCHAR* name, const WCHAR* type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// The resource's bytes, read-only; they stay in memory for the life of the program.
const BYTE* LoadResource(HMODULE module, HRSRC resource);

// The table the build generates from resources/.
extern const ResourceTable ProgramResources;

// Tests: look resources up in `table` instead of the program's own; none restores them.
void SetResourceTableForTesting(const ResourceTable* table);
