#include "archive/archive.h"
#include "platform/system/resource_table.h"

namespace {

// DeclaredLength, code A, code B, CompressedLength, ExpandedLength: five big-endian words.
constexpr DWORD HeaderSize = 10;

WORD ReadBigEndianWord(const BYTE* bytes) {
    return static_cast<WORD>(bytes[0] << 8 | bytes[1]);
}

BYTE* Fail(ArchiveError code, ArchiveError* error) {
    if (error) {
        *error = code;
    }
    return nullptr;
}

} // namespace

BYTE* LoadArticle(int number, ArchiveError* error) {
    if (number <= 0) {
        return nullptr;
    }
    const WORD id = ArticleResourceId(number);
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (!resource) {
        return Fail(ArchiveNotFound, error);
    }
    const DWORD size = SizeofResource(nullptr, resource);
    const BYTE* data = size ? LoadResource(nullptr, resource) : nullptr;
    if (!data) {
        return Fail(ArchiveNoData, error);
    }
    // The stored resources always hold a whole header and block; anything shorter would make the
    // reads below, or the expander, run off the end of the resource.
    if (size < HeaderSize || ReadBigEndianWord(data) < 5) {
        return Fail(ArchiveBadHeader, error);
    }
    const WORD compressedLength = ReadBigEndianWord(data + 6);
    if (compressedLength == 0 || compressedLength > size - HeaderSize) {
        return Fail(ArchiveBadHeader, error);
    }
    const WORD expandedLength = ReadBigEndianWord(data + 8);
    if (expandedLength == 0) {
        return Fail(ArchiveBadBlock, error);
    }
    return ExpandBlock(data + HeaderSize, compressedLength, expandedLength, error);
}
