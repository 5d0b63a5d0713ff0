// The generated C++ source that carries the packed resources into the program image.
#pragma once

#include "platform/system/types.h"

#include <string>
#include <vector>

struct PackedResource {
    WORD id;
    std::vector<BYTE> image;
};

// A source defining ProgramResources (platform/system/resource_table.h): one raw-data entry per
// resource, in the order given.
std::string ResourceTableSource(const std::vector<PackedResource>& resources);
