/*
 * Wraps compressed data in a header and a zero trailer, then proves that the result can be read
 * back. PackResource checks the input size, compresses, checks the compressed size, and passes the
 * tokens through BuildResourceImage to VerifyResource. The image is already filled in when that
 * last check fails, so only a true result makes it usable.
 */
#include "tools/resource_image.h"
#include "archive/token_stream.h"
#include "tools/palmdoc_encoder.h"

namespace {

constexpr std::size_t HeaderSize = 10;
constexpr std::size_t TrailerSize = 4;
constexpr std::size_t MaxLength = 0xFFFF;

// High byte first. Bits above the low 16 are dropped without notice, so lengths must be checked
// before they get here.
void PutWord(std::vector<BYTE>* out, std::size_t value) {
    out->push_back(static_cast<BYTE>(value >> 8 & 0xFF));
    out->push_back(static_cast<BYTE>(value & 0xFF));
}

std::size_t WordAt(const std::vector<BYTE>& bytes, std::size_t at) {
    return static_cast<std::size_t>(bytes[at] << 8 | bytes[at + 1]);
}

} // namespace

bool PackResource(ResourceCodes codes, const std::vector<BYTE>& expanded, std::vector<BYTE>* image,
                  std::string* problem) {
    if (expanded.empty() || expanded.size() > MaxLength) {
        *problem =
            "expands to " + std::to_string(expanded.size()) + " bytes; a block holds 1 to 65,535";
        return false;
    }
    const std::vector<BYTE> tokens = EncodeOptimal(expanded.data(), expanded.size());
    // The first header word holds the token size plus 8, so that sum has to fit 16 bits, which
    // allows at most 65,527 bytes of tokens.
    if (tokens.size() + 8 > MaxLength) {
        *problem = "compresses to " + std::to_string(tokens.size()) +
                   " bytes, too many for DeclaredLength";
        return false;
    }
    *image = BuildResourceImage(codes, tokens, expanded.size());
    return VerifyResource(*image, expanded, problem);
}

std::vector<BYTE> BuildResourceImage(ResourceCodes codes, const std::vector<BYTE>& tokens,
                                     std::size_t expandedLength) {
    std::vector<BYTE> image;
    image.reserve(HeaderSize + tokens.size() + TrailerSize);
    // The 8 covers the four header words after this one. 100 bytes of tokens that expand to 180
    // give the words 108, a, b, 100, 180 and an image of 114 bytes.
    PutWord(&image, tokens.size() + 8);
    PutWord(&image, codes.a);
    PutWord(&image, codes.b);
    PutWord(&image, tokens.size());
    PutWord(&image, expandedLength);
    image.insert(image.end(), tokens.begin(), tokens.end());
    image.insert(image.end(), TrailerSize, 0);
    return image;
}

bool VerifyResource(const std::vector<BYTE>& image, const std::vector<BYTE>& expected,
                    std::string* problem) {
    // WordAt does not check bounds, so this must come before the header is read.
    if (image.size() < HeaderSize + TrailerSize) {
        *problem = "resource shorter than its header and trailer";
        return false;
    }
    const std::size_t compressedLength = WordAt(image, 6);
    const std::size_t expandedLength = WordAt(image, 8);
    // The stored lengths must agree with the real size before the expander is given
    // compressedLength, or it could be sent past the end of the image.
    if (WordAt(image, 0) != compressedLength + 8 ||
        image.size() != HeaderSize + compressedLength + TrailerSize ||
        expandedLength != expected.size()) {
        *problem = "resource header does not match its block";
        return false;
    }
    std::vector<BYTE> expanded(expandedLength);
    const TokenStreamResult result = ExpandTokenStream(image.data() + HeaderSize, compressedLength,
                                                       expanded.data(), expanded.size());
    if (result != TokenStreamComplete || expanded != expected) {
        *problem = "the compressed block does not expand back to the source";
        return false;
    }
    return true;
}
