// Finding an article or the index among the program's resources and expanding it into a buffer
// the caller owns.
#pragma once

#include "platform/system/types.h"

// Why a load failed. No caller acts on the code; all of them test only for a missing buffer.
enum ArchiveError {
    ArchiveNotFound = 1,    // no resource has the requested id
    ArchiveNoData = 2,      // empty or unloadable resource, or no memory for the expanded buffer
    ArchiveBadHeader = 3,   // DeclaredLength below 5, CompressedLength 0, or a header or block
                            // that does not fit in the resource
    ArchiveBadBlock = 4,    // ExpandedLength 0
    ArchiveBufferError = 5, // the token stream is broken or ran out before ExpandedLength bytes
};

// The articles are numbered 1 to 60.
constexpr WORD FirstArticle = 1;
constexpr WORD LastArticle = 60;
// The index is fetched through the same rule as the articles: resource 1000 + number.
constexpr int IndexArticleNumber = 31767;
constexpr WORD ArticleResourceBase = 1000;

// The resource id of article `number`: 1000 + number, kept to 16 bits.
constexpr WORD ArticleResourceId(int number) {
    return static_cast<WORD>((ArticleResourceBase + static_cast<unsigned>(number)) & 0xFFFF);
}

// Loads article `number` (1 to 60, or IndexArticleNumber) and expands it afresh. On success the
// buffer holds ExpandedLength bytes followed by a 0 terminator; release it with FreeMemory. On
// failure gives none and stores the code when `error` is given; a number of 0 or below stores
// nothing.
BYTE* LoadArticle(int number, ArchiveError* error = nullptr);

// The second half of LoadArticle: expands one block, given its header's two numbers, into a new
// buffer of expandedLength + 2 bytes. A broken block shows "UnCompress() buffer error!".
BYTE* ExpandBlock(const BYTE* compressed, WORD compressedLength, WORD expandedLength,
                  ArchiveError* error = nullptr);
