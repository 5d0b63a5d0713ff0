// The records of an index text as plain values, for tests that compare an index with what they
// expect.
#pragma once

#include "archive/index_records.h"

#include <string>
#include <vector>

struct IndexEntry {
    WORD id;
    BYTE style;
    BYTE level;
    std::string text;
    bool operator==(const IndexEntry&) const = default;
};

inline std::vector<IndexEntry> ReadIndexEntries(const BYTE* index) {
    std::vector<IndexEntry> entries;
    IndexRecord record{};
    for (std::size_t offset = 0; ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        entries.push_back({record.id, record.style, record.level,
                           std::string(reinterpret_cast<const char*>(record.text), record.length)});
    }
    return entries;
}
