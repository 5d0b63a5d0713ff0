// How much text an article holds, for the benchmarks that pick the longest one as the worst case.
#pragma once

#include "archive/markup.h"

#include <cstddef>

// The bytes of the article's records, its end record not counted.
inline std::size_t ArticleLength(const ArticleText* text) {
    std::size_t length = 0;
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        length = NextRecordOffset(record);
    }
    return length;
}
