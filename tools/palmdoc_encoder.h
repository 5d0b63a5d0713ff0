// PalmDoc compression for the packer: the encoding the archive's expander reads.
#pragma once

#include "platform/system/types.h"

#include <cstddef>
#include <vector>

// The shortest token stream for `data` that this scheme can express: an optimal parse over every
// literal, literal run, space pair and back-reference at every position.
std::vector<BYTE> EncodeOptimal(const BYTE* data, std::size_t length);

// The usual greedy encoder (the longest back-reference wherever one exists); the yardstick the
// optimal parse is measured against.
std::vector<BYTE> EncodeGreedy(const BYTE* data, std::size_t length);
