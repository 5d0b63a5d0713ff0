/*
 * Converts XPM text into an uncompressed BMP with a palette, built in memory. XpmStrings pulls out
 * the quoted strings and ignores the C code around them. XpmToBmp then reads them by position: the
 * header, one string for each colour, one for each row. They fill a Picture, which BmpFile lays
 * out as headers, palette and pixels. Line numbers travel with the strings, so a fault found late
 * still points to its place.
 */
#include "tools/xpm_bitmap.h"
#include "tools/little_endian.h"
#include "tools/resource_words.h"

#include <algorithm>
#include <string>

namespace {

constexpr DWORD TransparentFace = 0xC0C0C0;

// The string literals of the C text, in order, with their line numbers; comments passed over.
struct XpmString {
    // A view into the XPM text, which must outlive it.
    std::string_view text;
    int line;
};

bool XpmStrings(std::string_view xpm, std::vector<XpmString>* strings, SourceError* error) {
    int line = 1;
    for (std::size_t i = 0; i < xpm.size(); ++i) {
        if (xpm[i] == '\n') {
            ++line;
        } else if (xpm.compare(i, 2, "/*") == 0) {
            const std::size_t end = xpm.find("*/", i + 2);
            if (end == std::string_view::npos) {
                return Fail(line, "unterminated comment", error);
            }
            // The jump past the comment skips the branch that counts line feeds, so they are
            // counted here.
            for (std::size_t j = i; j < end; ++j) {
                line += xpm[j] == '\n';
            }
            // This is the closing slash; the loop's own step moves past it.
            i = end + 1;
        } else if (xpm[i] == '"') {
            const std::size_t end = xpm.find('"', i + 1);
            if (end == std::string_view::npos || xpm.substr(i, end - i).find('\n') != xpm.npos) {
                return Fail(line, "unterminated string", error);
            }
            strings->push_back({xpm.substr(i + 1, end - i - 1), line});
            i = end;
        }
    }
    return true;
}

bool ParseColour(std::string_view value, DWORD* rgb) {
    // None and #C0C0C0 give the same value, so they share a palette entry and cannot be told apart
    // afterwards.
    if (value == "None") {
        *rgb = TransparentFace;
        return true;
    }
    if (value.size() != 7 || value[0] != '#') {
        return false;
    }
    unsigned char parts[3];
    // The pairs start at 1, 3 and 5: #FF8000 gives FF, 80 and 00, joined as 0xFF8000.
    for (int i = 0; i < 3; ++i) {
        if (!ParseHexByte(value.substr(1 + 2 * i, 2), &parts[i])) {
            return false;
        }
    }
    *rgb = DWORD{parts[0]} << 16 | DWORD{parts[1]} << 8 | parts[2];
    return true;
}

struct Picture {
    long width = 0, height = 0;
    std::vector<DWORD> palette; // 0x00RRGGBB, each colour once
    std::vector<BYTE> pixels;   // palette indexes, rows top down
};

std::vector<BYTE> BmpFile(const Picture& picture) {
    // Distinct colours decide, not the header's count: 20 keys sharing 16 colours still give 4
    // bits.
    const int bits = picture.palette.size() <= 16 ? 4 : 8;
    // Rows are padded to whole 32-bit units. Ten pixels at 4 bits are 40 bits, so (40 + 31) / 32
    // gives 2 units, or 8 bytes.
    const auto rowBytes = static_cast<DWORD>((picture.width * bits + 31) / 32 * 4);
    const auto paletteBytes = static_cast<DWORD>(4 * (DWORD{1} << bits));
    // The file header takes 14 bytes and the info header 40. With 16 palette entries of 4 bytes
    // the pixels start at 118.
    const DWORD dataOffset = 14 + 40 + paletteBytes;
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(picture.height);
    std::vector<BYTE> out = {'B', 'M'};
    AppendLittleEndian(&out, dataOffset + imageBytes, 4);
    AppendLittleEndian(&out, 0, 4);
    AppendLittleEndian(&out, dataOffset, 4);
    // BITMAPINFOHEADER: a bottom-up picture, no compression.
    AppendLittleEndian(&out, 40, 4);
    AppendLittleEndian(&out, static_cast<DWORD>(picture.width), 4);
    AppendLittleEndian(&out, static_cast<DWORD>(picture.height), 4);
    AppendLittleEndian(&out, 1, 2);
    AppendLittleEndian(&out, static_cast<DWORD>(bits), 2);
    AppendLittleEndian(&out, 0, 4);
    AppendLittleEndian(&out, imageBytes, 4);
    AppendLittleEndian(&out, 2835, 4); // 72 dots an inch
    AppendLittleEndian(&out, 2835, 4);
    // The whole palette is written, and said to be: a bitmap resource has no file header, so
    // Windows finds the pixels after as many colours as this count gives.
    AppendLittleEndian(&out, DWORD{1} << bits, 4);
    AppendLittleEndian(&out, 0, 4);
    // Unused entries are filled with black, so that the pixels begin at dataOffset.
    for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
        AppendLittleEndian(&out, i < picture.palette.size() ? picture.palette[i] : 0, 4); // B G R 0
    }
    // A positive height means bottom-up, so the last row goes out first.
    for (long y = picture.height - 1; y >= 0; --y) {
        std::vector<BYTE> row(rowBytes, 0);
        for (long x = 0; x < picture.width; ++x) {
            const BYTE index = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            if (bits == 8) {
                row[static_cast<std::size_t>(x)] = index;
            } else {
                // Two pixels share a byte, the left one in the high half: indexes 3 and 10 become
                // 0x3A. The row starts zeroed, so OR is enough and the padding is already clear.
                row[static_cast<std::size_t>(x / 2)] |=
                    static_cast<BYTE>(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

bool XpmToBmp(std::string_view xpm, std::vector<BYTE>* bmp, SourceError* error) {
    std::vector<XpmString> strings;
    if (!XpmStrings(xpm, &strings, error)) {
        return false;
    }
    if (strings.empty()) {
        return Fail(0, "no picture", error);
    }
    ResourceWords header;
    // The result is not needed: if no statement arrives, the header stays empty and the count
    // below refuses it.
    ForEachStatement(
        strings[0].text,
        [&header](const ResourceWords& words, SourceError*) {
            header = words;
            return true;
        },
        error);
    Picture picture;
    long colours = 0;
    long perPixel = 0;
    // One character a pixel lets a table of 256 entries map every key, and at most 256 colours
    // lets an index fit a BYTE.
    if (header.size() != 4 || !ParseResourceNumber(header[0], 1, 4096, &picture.width) ||
        !ParseResourceNumber(header[1], 1, 4096, &picture.height) ||
        !ParseResourceNumber(header[2], 1, 256, &colours) ||
        !ParseResourceNumber(header[3], 1, 1, &perPixel)) {
        return Fail(strings[0].line, "the header is: width height colours 1", error);
    }
    // The indexing below relies on this: 3 colours and 16 rows need 20 strings, header included.
    if (strings.size() != static_cast<std::size_t>(1 + colours + picture.height)) {
        return Fail(0, "the colours and rows do not match the header", error);
    }
    int indexOfKey[256];
    std::fill(std::begin(indexOfKey), std::end(indexOfKey), -1);
    for (long i = 1; i <= colours; ++i) {
        const XpmString& entry = strings[static_cast<std::size_t>(i)];
        DWORD rgb = 0;
        // The key is the first character and may itself be a space. The length test covers both
        // the key and the value from position 4.
        if (entry.text.size() < 5 || entry.text.substr(1, 3) != " c " ||
            !ParseColour(entry.text.substr(4), &rgb)) {
            return Fail(entry.line, "a colour is: key c #RRGGBB (or None)", error);
        }
        // Keys of equal colour share one palette entry.
        std::size_t index = 0;
        while (index < picture.palette.size() && picture.palette[index] != rgb) {
            ++index;
        }
        if (index == picture.palette.size()) {
            picture.palette.push_back(rgb);
        }
        // The cast keeps characters above 127 from becoming negative indexes. A key defined twice
        // takes its last colour.
        indexOfKey[static_cast<unsigned char>(entry.text[0])] = static_cast<int>(index);
    }
    for (long y = 0; y < picture.height; ++y) {
        const XpmString& row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (row.text.size() != static_cast<std::size_t>(picture.width)) {
            return Fail(row.line, "a row has the picture's width", error);
        }
        for (char key : row.text) {
            const int index = indexOfKey[static_cast<unsigned char>(key)];
            if (index < 0) {
                return Fail(row.line, std::string("colour key '") + key + "' is not defined",
                            error);
            }
            picture.pixels.push_back(static_cast<BYTE>(index));
        }
    }
    *bmp = BmpFile(picture);
    return true;
}
