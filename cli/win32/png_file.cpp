/*
 * Builds a complete PNG file in memory from plain RGB rows. PngOfRgb puts a filter byte before
 * each row, wraps the result in an uncompressed zlib stream through StoredZlib, and has PutChunk
 * append the header, data and end chunks in that order after the signature. All multi-byte numbers
 * of the PNG go through PutBigEndian; only the stored block lengths are little-endian, as deflate
 * requires.
 */
#include "cli/win32/png_file.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // The table is built once, on the first call. Each entry is the remainder for one byte value
    // under the bit-reversed CRC-32 polynomial, so the loop below handles a byte at a time.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    // Inverting on entry and again on return lets a finished CRC be passed in as the start for the
    // bytes that follow it.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    // The length counts the data only, while the CRC covers the type and the data. The 13-byte
    // header therefore makes a chunk of 4 + 4 + 13 + 4 = 25 bytes.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// The zlib stream of the data in stored blocks of at most 65535 bytes, with its Adler-32.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, because even empty data needs one final block. For 70000 bytes
    // it writes a block of 65535 and a last one of 4465.
    do {
        const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        const bool last = at + length == data.size();
        // Bit 0 marks the last block; the zero bits above it select the stored type.
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // A stored block repeats its length inverted, so 65535 is written as FF FF 00 00.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < data.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at every byte keeps both sums below 65521, so they cannot overflow and each
        // fits its half of the checksum.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}

} // namespace

std::vector<std::uint8_t> PngOfRgb(int width, int height, const std::vector<std::uint8_t>& rows) {
    // Widened before multiplying, so that the product is not computed in int. A picture 2 pixels
    // wide has a stride of 6 and takes 7 bytes per row once filtered.
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        filtered.push_back(0); // no filter
        const auto row = rows.begin() + static_cast<std::ptrdiff_t>(stride * y);
        filtered.insert(filtered.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(filtered));
    PutChunk(png, "IEND", {});
    return png;
}
