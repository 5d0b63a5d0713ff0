// Articles built from records: as bytes, and in buffers from the plain allocator as the archive
// hands them out.
#pragma once

#include "archive/markup.h"
#include "platform/system/allocation.h"

#include <algorithm>
#include <string>
#include <vector>

struct Record {
    BYTE style;
    BYTE layout;
    std::string text;
};

// The records written one after another, then the end record and the three zeros the packer puts
// after every article.
inline std::vector<BYTE> ArticleBytes(const std::vector<Record>& records) {
    std::vector<BYTE> bytes;
    for (const Record& record : records) {
        bytes.push_back(record.style);
        bytes.push_back(record.layout);
        bytes.insert(bytes.end(), record.text.begin(), record.text.end());
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), 4, 0);
    return bytes;
}

// The article in a buffer that the code under test may take over and free.
inline ArticleText* MakeArticle(const std::vector<Record>& records) {
    const std::vector<BYTE> bytes = ArticleBytes(records);
    auto* text = static_cast<ArticleText*>(AllocMemory(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), text);
    return text;
}

inline std::u16string Wide(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}
