/*
 * Turns the index text into the bytes that get packed, in one pass over its lines. CompileIndex
 * passes over blank and comment lines, lets ParseIndexLine split and check each other line, and
 * appends the record at once. The first bad line stops the work with its number in the error, so
 * the output is complete only when the result is true.
 */
#include "tools/index_source.h"
#include "archive/index_records.h"

namespace {

constexpr std::size_t MaxIndexSize = 65535;

struct IndexLine {
    WORD id;
    BYTE style;
    BYTE level;
    std::string_view text;
};

bool ParseIndexLine(std::string_view line, int number, IndexLine* record, SourceError* error) {
    BYTE idHigh = 0;
    BYTE idLow = 0;
    // The size test comes first: it makes the fixed columns readable and leaves at least one byte
    // of text. "03EF 01 02 Text" gives id 0x03EF, style 1, level 2 and the text from offset 11.
    const bool wellFormed = line.size() > 11 && line[4] == ' ' && line[7] == ' ' &&
                            line[10] == ' ' && ParseHexByte(line.substr(0, 2), &idHigh) &&
                            ParseHexByte(line.substr(2, 2), &idLow) &&
                            ParseHexByte(line.substr(5, 2), &record->style) &&
                            ParseHexByte(line.substr(8, 2), &record->level);
    if (!wellFormed) {
        return Fail(number, "an index record is \"IDID SS LL text\" (hex id, style and level)",
                    error);
    }
    if (record->style == 0) {
        return Fail(number, "style 00 would end the index here", error);
    }
    record->id = static_cast<WORD>(idHigh << 8 | idLow);
    record->text = line.substr(11);
    return CheckTextLine(record->text, number, error);
}

} // namespace

bool CompileIndex(std::string_view source, std::vector<BYTE>* index, SourceError* error) {
    index->clear();
    const std::vector<std::string_view> lines = SplitLines(source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        if (lines[i].empty() || IsCommentLine(lines[i])) {
            continue;
        }
        IndexLine record;
        if (!ParseIndexLine(lines[i], number, &record, error)) {
            return false;
        }
        // The 5 is two id bytes, style, level and the closing zero. Counting the end record here
        // keeps the append after the loop within the limit.
        if (index->size() + 5 + record.text.size() + IndexEndRecordSize > MaxIndexSize) {
            return Fail(number, "the index grows past 65,535 bytes here", error);
        }
        // Low byte first: id 0x03EF is stored as EF 03.
        index->push_back(static_cast<BYTE>(record.id & 0xFF));
        index->push_back(static_cast<BYTE>(record.id >> 8));
        index->push_back(record.style);
        index->push_back(record.level);
        index->insert(index->end(), record.text.begin(), record.text.end());
        index->push_back(0);
    }
    if (index->empty()) {
        return Fail(0, "the index has no records", error);
    }
    index->insert(index->end(), IndexEndRecordSize, 0);
    return true;
}
