// Articles built from records, in buffers from the plain allocator as the archive hands them out.
#pragma once

#include "archive/markup.h"
#include "platform/allocation.h"

#include <algorithm>
#include <string>
#include <vector>

// A zero byte ends the text in the built article, so the text must not contain one.
struct Record {
    BYTE style;
    BYTE layout;
    std::string text;
};

// The caller owns the buffer and releases it with FreeMemory.
inline ArticleText* MakeArticle(const std::vector<Record>& records) {
    std::vector<BYTE> bytes;
    for (const Record& record : records) {
        bytes.push_back(record.style);
        bytes.push_back(record.layout);
        bytes.insert(bytes.end(), record.text.begin(), record.text.end());
        bytes.push_back(0);
    }
    // Four zero bytes after the last record end the article.
    bytes.insert(bytes.end(), 4, 0);
    auto* text = static_cast<ArticleText*>(AllocMemory(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), text);
    return text;
}

// Widens each char to one UTF-16 unit without decoding, so it suits plain ASCII text.
inline std::u16string Wide(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}
