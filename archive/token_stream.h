// The PalmDoc token stream: one pass that expands compressed bytes into a buffer of known size.
// Plain code with no allocation and no platform calls, so that the packer can check its own output
// with exactly the expander the program uses.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

enum TokenStreamResult {
    TokenStreamComplete,         // the output buffer was filled exactly
    TokenStreamInputExhausted,   // the tokens ran out before the output was full
    TokenStreamReferenceOutside, // a back-reference pointed before the output's start
    TokenStreamTruncatedToken,   // a token's operand bytes lay past the end of the input
};

// Expands tokens from `in` until `outLength` bytes are written or the input ends. Input left over
// once the output is full is ignored. Never reads or writes outside the two buffers.
TokenStreamResult ExpandTokenStream(const BYTE* in, std::size_t inLength, BYTE* out,
                                    std::size_t outLength);
