#include "archive/token_stream.h"

#include <algorithm>
#include <cstring>

// Each token begins with one byte e:
//   0x01-0x08  the e bytes that follow, copied as they are
//   0x00, 0x09-0x7F  the byte itself
//   0x80-0xBF  with the next byte g, v = e:g; copy (v & 7) + 3 bytes from (v >> 3) & 0x7FF back,
//              one byte at a time, so a length beyond the distance repeats the latest bytes
//   0xC0-0xFF  a space, then e ^ 0x80
// A copy that reaches the end of the output stops there, and so does the expansion.
TokenStreamResult ExpandTokenStream(const BYTE* in, std::size_t inLength, BYTE* out,
                                    std::size_t outLength) {
    const BYTE* const inEnd = in + inLength;
    BYTE* const start = out;
    BYTE* const end = out + outLength;
    while (out < end && in < inEnd) {
        const BYTE e = *in++;
        if (e >= 0x01 && e <= 0x08) {
            if (static_cast<std::size_t>(inEnd - in) < e) {
                return TokenStreamTruncatedToken;
            }
            const std::size_t n = std::min<std::size_t>(e, static_cast<std::size_t>(end - out));
            std::memcpy(out, in, n);
            out += n;
            in += e;
        } else if (e < 0x80) {
            *out++ = e;
        } else if (e < 0xC0) {
            if (in == inEnd) {
                return TokenStreamTruncatedToken;
            }
            const unsigned v = static_cast<unsigned>(e) << 8 | *in++;
            const std::size_t distance = (v >> 3) & 0x7FF;
            std::size_t length = (v & 7) + 3;
            // Distance 0 would read the very byte about to be written.
            if (distance == 0 || distance > static_cast<std::size_t>(out - start)) {
                return TokenStreamReferenceOutside;
            }
            const BYTE* from = out - distance;
            while (length-- > 0 && out < end) {
                *out++ = *from++;
            }
        } else {
            *out++ = ' ';
            if (out < end) {
                *out++ = static_cast<BYTE>(e ^ 0x80);
            }
        }
    }
    return out == end ? TokenStreamComplete : TokenStreamInputExhausted;
}
