// A stored resource as the archive reads it (all numbers big-endian, 16 bits):
//
//     DeclaredLength (= CompressedLength + 8) | code A | code B | CompressedLength |
//     ExpandedLength | the token stream | four zero bytes
#pragma once

#include "tools/resource_codes.h"

#include <string>
#include <vector>

// Compresses `expanded` with the optimal parse and lays it out with its header and trailer. The
// result is expanded again with the archive's own expander and must give back `expanded`
// exactly. False, with the reason, when the data does not fit the 16-bit lengths or the check
// fails.
bool PackResource(ResourceCodes codes, const std::vector<BYTE>& expanded, std::vector<BYTE>* image,
                  std::string* problem);

// Lays out a header, `tokens` and the trailer; the lengths must already fit 16 bits.
std::vector<BYTE> BuildResourceImage(ResourceCodes codes, const std::vector<BYTE>& tokens,
                                     std::size_t expandedLength);

// Expands a whole resource image with the archive's expander and compares it with `expected`.
bool VerifyResource(const std::vector<BYTE>& image, const std::vector<BYTE>& expected,
                    std::string* problem);
