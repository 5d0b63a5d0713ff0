/*
 * Packs square PNG images into one icon file: a 6-byte header, a 16-byte entry for each image,
 * then the PNG data unchanged. The sizes in the entries come from each PNG's own header, and the
 * file is built aside, so a refused image leaves the caller's icon untouched.
 */
#include "tools/icon_file.h"
#include "tools/little_endian.h"

#include <algorithm>

namespace {

constexpr BYTE PngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

DWORD BigEndian(const std::vector<BYTE>& bytes, std::size_t at) {
    return DWORD{bytes[at]} << 24 | DWORD{bytes[at + 1]} << 16 | DWORD{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The side of a square PNG from its header chunk, which always comes first; 0 when it is not one.
DWORD PngSide(const std::vector<BYTE>& png) {
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then width at 16 and height at 20.
    if (png.size() < 24 ||
        !std::equal(std::begin(PngSignature), std::end(PngSignature), png.begin()) ||
        std::string(png.begin() + 12, png.begin() + 16) != "IHDR") {
        return 0;
    }
    const DWORD width = BigEndian(png, 16);
    return width == BigEndian(png, 20) ? width : 0;
}

} // namespace

bool IconFile(const std::vector<std::vector<BYTE>>& pngs, std::vector<BYTE>* icon,
              std::string* problem) {
    std::vector<BYTE> out;
    AppendLittleEndian(&out, 0, 2);
    AppendLittleEndian(&out, 1, 2); // an icon, not a cursor
    AppendLittleEndian(&out, static_cast<DWORD>(pngs.size()), 2);
    // The first image starts behind all the entries: with two images, at 6 + 32 = 38.
    auto offset = static_cast<DWORD>(6 + 16 * pngs.size());
    for (const std::vector<BYTE>& png : pngs) {
        const DWORD side = PngSide(png);
        if (side == 0 || side > 256) {
            *problem = "an icon image is a square PNG of at most 256 pixels";
            return false;
        }
        out.push_back(static_cast<BYTE>(side % 256)); // 0 stands for 256
        out.push_back(static_cast<BYTE>(side % 256));
        out.push_back(0); // no palette
        out.push_back(0);
        AppendLittleEndian(&out, 1, 2);  // planes
        AppendLittleEndian(&out, 32, 2); // bits a pixel
        AppendLittleEndian(&out, static_cast<DWORD>(png.size()), 4);
        AppendLittleEndian(&out, offset, 4);
        offset += static_cast<DWORD>(png.size());
    }
    // The data must follow in the order of the entries, because their offsets were added up that
    // way.
    for (const std::vector<BYTE>& png : pngs) {
        out.insert(out.end(), png.begin(), png.end());
    }
    *icon = std::move(out);
    return true;
}
