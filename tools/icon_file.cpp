/*
 * Joins square PNGs into one icon file. IconFile checks each image's side, then either unpacks a
 * small one with PngPixels and rewrites it through DibFrame, or keeps a larger one byte for byte.
 * The directory is written only when all frames are ready, because its entries hold their sizes
 * and offsets. The frames follow in the same order.
 */
#include "tools/icon_file.h"
#include "tools/little_endian.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr BYTE PngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr DWORD LargestDibSide = 48; // the sizes systems before Vista show
constexpr BYTE RgbaColourType = 6;

// PNG stores its numbers most significant byte first, the reverse of the icon file. The caller
// makes sure that four bytes are there.
DWORD BigEndian(const std::vector<BYTE>& bytes, std::size_t at) {
    return DWORD{bytes[at]} << 24 | DWORD{bytes[at + 1]} << 16 | DWORD{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The side of a square PNG from its header chunk, which always comes first; 0 when it is not one.
DWORD PngSide(const std::vector<BYTE>& png) {
    // The 24 bytes are the signature (8), the chunk's length and type (4 each), and the width and
    // height (4 each).
    if (png.size() < 24 ||
        !std::equal(std::begin(PngSignature), std::end(PngSignature), png.begin()) ||
        std::string(png.begin() + 12, png.begin() + 16) != "IHDR") {
        return 0;
    }
    const DWORD width = BigEndian(png, 16);
    return width == BigEndian(png, 20) ? width : 0;
}

// Picks the neighbour closest to left + up - upLeft, with ties going to left, then up. For 10, 20
// and 15 the estimate is 15, so the result is upLeft, 15.
int Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left);
    const int toUp = std::abs(p - up);
    const int toUpLeft = std::abs(p - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

// The pixels of a square 8-bit RGBA PNG without interlacing, red, green, blue and alpha from the
// top row: its IDAT chunks inflated and each row's filter undone.
bool PngPixels(const std::vector<BYTE>& png, DWORD side, std::vector<BYTE>* pixels) {
    if (png[24] != 8 || png[25] != RgbaColourType || png[28] != 0) {
        return false;
    }
    std::vector<BYTE> compressed;
    // A chunk is its length, type, data and checksum, so it takes 12 bytes besides its data. The
    // checksums are passed over without being compared.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const DWORD length = BigEndian(png, at);
        // The loop condition keeps this subtraction from going below zero, and comparing this way
        // avoids a sum that could overflow.
        if (length > png.size() - at - 12) {
            return false;
        }
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined before anything is
            // inflated.
            compressed.insert(compressed.end(), png.begin() + at + 8,
                              png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    const std::size_t stride = side * 4;
    // Each row has one filter byte before its pixels: a side of 48 gives 193 bytes a row and 9264
    // in all.
    std::vector<BYTE> filtered((stride + 1) * side);
    uLongf size = static_cast<uLongf>(filtered.size());
    // Data that inflates to more than the buffer makes uncompress fail; the size comparison
    // catches data that inflates to less.
    if (uncompress(filtered.data(), &size, compressed.data(),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        size != filtered.size()) {
        return false;
    }
    pixels->assign(stride * side, 0);
    for (std::size_t y = 0; y < side; ++y) {
        const BYTE filter = filtered[y * (stride + 1)];
        const BYTE* in = &filtered[y * (stride + 1) + 1];
        BYTE* row = &(*pixels)[y * stride];
        const BYTE* above = y > 0 ? row - stride : nullptr;
        for (std::size_t x = 0; x < stride; ++x) {
            // Four bytes back is the same channel of the pixel to the left. Neighbours outside the
            // image count as 0, and the others are read from rows already restored, so the order
            // of the loops matters.
            const int left = x >= 4 ? row[x - 4] : 0;
            const int up = above ? above[x] : 0;
            const int upLeft = above && x >= 4 ? above[x - 4] : 0;
            const int predicted = filter == 1   ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                  : filter == 4 ? Paeth(left, up, upLeft)
                                                : 0;
            if (filter > 4) {
                return false;
            }
            // The sum wraps at 256, as the filters require: 200 + 100 gives 44.
            row[x] = static_cast<BYTE>(in[x] + predicted);
        }
    }
    return true;
}

// An icon image as systems before Vista read it: a BITMAPINFOHEADER of twice the height, the
// colours bottom row first as blue, green, red and alpha, then the mask of the clear pixels.
std::vector<BYTE> DibFrame(const std::vector<BYTE>& pixels, DWORD side) {
    // The mask has one bit a pixel and its rows are padded to four bytes: a side of 16 takes 4
    // bytes a row, a side of 48 takes 8.
    const std::size_t maskStride = ((side + 31) / 32) * 4;
    std::vector<BYTE> out;
    AppendLittleEndian(&out, 40, 4);
    AppendLittleEndian(&out, side, 4);
    AppendLittleEndian(&out, side * 2, 4); // the colours and the mask
    AppendLittleEndian(&out, 1, 2);
    AppendLittleEndian(&out, 32, 2);
    AppendLittleEndian(&out, 0, 4); // no compression
    AppendLittleEndian(&out, static_cast<DWORD>(side * side * 4 + maskStride * side), 4);
    AppendLittleEndian(&out, 0, 4 * 4);
    // The test comes before the decrement, so the unsigned counter visits row 0 and then stops.
    for (DWORD y = side; y-- > 0;) {
        for (DWORD x = 0; x < side; ++x) {
            const BYTE* p = &pixels[(y * side + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (DWORD y = side; y-- > 0;) {
        std::vector<BYTE> row(maskStride, 0);
        for (DWORD x = 0; x < side; ++x) {
            // Only a fully clear pixel enters the mask; partly clear ones rely on their alpha
            // byte.
            if (pixels[(y * side + x) * 4 + 3] == 0) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

bool IconFile(const std::vector<std::vector<BYTE>>& pngs, std::vector<BYTE>* icon,
              std::string* problem) {
    std::vector<std::vector<BYTE>> frames;
    std::vector<DWORD> sides;
    for (const std::vector<BYTE>& png : pngs) {
        const DWORD side = PngSide(png);
        if (side == 0 || side > 256) {
            *problem = "an icon image is a square PNG of at most 256 pixels";
            return false;
        }
        std::vector<BYTE> pixels;
        // Larger images skip this check, so their colour type and bit depth are not examined.
        if (side <= LargestDibSide && !PngPixels(png, side, &pixels)) {
            *problem = "an icon image of 48 pixels or less is an 8-bit RGBA PNG";
            return false;
        }
        frames.push_back(side <= LargestDibSide ? DibFrame(pixels, side) : png);
        sides.push_back(side);
    }
    std::vector<BYTE> out;
    AppendLittleEndian(&out, 0, 2);
    AppendLittleEndian(&out, 1, 2); // an icon, not a cursor
    AppendLittleEndian(&out, static_cast<DWORD>(frames.size()), 2);
    // The first image comes after the 6-byte header and a 16-byte entry for each frame: with three
    // frames it starts at 54.
    auto offset = static_cast<DWORD>(6 + 16 * frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        out.push_back(static_cast<BYTE>(sides[i] % 256)); // 0 stands for 256
        out.push_back(static_cast<BYTE>(sides[i] % 256));
        out.push_back(0); // no palette
        out.push_back(0);
        AppendLittleEndian(&out, 1, 2);  // planes
        AppendLittleEndian(&out, 32, 2); // bits a pixel
        AppendLittleEndian(&out, static_cast<DWORD>(frames[i].size()), 4);
        AppendLittleEndian(&out, offset, 4);
        offset += static_cast<DWORD>(frames[i].size());
    }
    // This must keep the order of the directory entries, whose offsets were added up in that
    // order.
    for (const std::vector<BYTE>& frame : frames) {
        out.insert(out.end(), frame.begin(), frame.end());
    }
    *icon = std::move(out);
    return true;
}
