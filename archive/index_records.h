// The records of the stored index (resource 32767) and of every text built in its format:
//
//     IndexId (16 bits, low byte first) | style (0 ends the text) | level | text | 0
//
// The index ends with five 0 bytes: an id of 0, a style of 0, a level of 0 and an empty text.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

constexpr WORD IndexGroupHeader = 0x8000;  // the record heads a group
constexpr WORD IndexArticleEntry = 0x4000; // the record is an article's entry
constexpr WORD IndexNumberMask = 0x3FFF;   // an entry's ArticleNumber, or a header's group id

constexpr BYTE IndexShown = 0x80;    // shown when the list is first laid out
constexpr BYTE IndexExpanded = 0x40; // (headers) the group starts expanded
// The low five bits of the style are a font key with the meaning of the article markup's.

constexpr std::size_t IndexEndRecordSize = 5;
// The longest index text, its end record included: the list keeps its lines' places in the text
// in 16 bits. A walk over the records goes no further than this, whatever the bytes hold.
constexpr std::size_t IndexTextLimit = 0xFFFF;

struct IndexRecord {
    std::size_t offset; // of the record's first byte
    WORD id;
    BYTE style; // never 0
    BYTE level;
    const BYTE* text; // `length` characters, followed by the record's 0
    WORD length;
};

constexpr std::size_t NextIndexRecordOffset(const IndexRecord& record) {
    return record.offset + 4u + record.length + 1u;
}

// Reads the record that starts at `offset`; false at the end of the index (a style byte of 0) and
// for a record that would not end, with room for the end record after it, within IndexTextLimit.
inline bool ReadIndexRecord(const BYTE* index, std::size_t offset, IndexRecord* record) {
    if (offset + 4 + 1 + IndexEndRecordSize > IndexTextLimit) {
        return false;
    }
    const BYTE* start = index + offset;
    if (start[2] == 0) {
        return false;
    }
    const BYTE* text = start + 4;
    const BYTE* last = index + (IndexTextLimit - IndexEndRecordSize - 1);
    const BYTE* end = text;
    while (*end != 0) {
        if (end == last) {
            return false;
        }
        ++end;
    }
    *record = {offset,   static_cast<WORD>(start[0] | start[1] << 8),
               start[2], start[3],
               text,     static_cast<WORD>(end - text)};
    return true;
}
