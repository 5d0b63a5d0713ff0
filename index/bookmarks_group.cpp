// The "Bookmarks" group of the index dialog, built from the bookmark list and the stored index in
// the index record format.
#include "archive/index_records.h"
#include "platform/system/allocation.h"
#include "state/app_settings.h"

#include <cstring>

namespace {

constexpr WORD BookmarksHeaderId = 0x8877;
constexpr BYTE BookmarksHeaderStyle = 0xC1; // shown and expanded
constexpr BYTE BookmarkEntryStyle = 0x81;   // shown
constexpr char BookmarksTitle[] = "Bookmarks";

// Returns the record's size whether or not it writes, so a null out only measures. The id goes low
// byte first (0x8877 as 0x77, 0x88); a nine-character title takes 4 + 9 + 1 = 14 bytes.
std::size_t WriteRecord(BYTE* out, WORD id, BYTE style, BYTE level, const BYTE* text,
                        std::size_t length) {
    if (out) {
        out[0] = static_cast<BYTE>(id & 0xFF);
        out[1] = static_cast<BYTE>(id >> 8);
        out[2] = style;
        out[3] = level;
        std::memcpy(out + 4, text, length);
        out[4 + length] = 0;
    }
    return 4 + length + 1;
}

// Scans from the start and takes the first record with the id; found is left untouched when there
// is none.
bool FindEntry(const BYTE* index, WORD id, IndexRecord* found) {
    if (!index) {
        return false; // the stored index could not be had: the group is its header alone
    }
    IndexRecord record{};
    for (std::size_t offset = 0; ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        if (record.id == id) {
            *found = record;
            return true;
        }
    }
    return false;
}

// The bytes of a list's records, without its end record.
std::size_t RecordsLength(const BYTE* index) {
    std::size_t offset = 0;
    IndexRecord record{};
    while (ReadIndexRecord(index, offset, &record)) {
        offset = NextIndexRecordOffset(record);
    }
    return offset;
}

} // namespace

std::size_t BuildBookmarksGroup(const BYTE* storedIndex, BYTE* out) {
    // The title's own terminator is left out of the length because WriteRecord adds one.
    std::size_t size =
        WriteRecord(out, BookmarksHeaderId, BookmarksHeaderStyle, 1,
                    reinterpret_cast<const BYTE*>(BookmarksTitle), sizeof BookmarksTitle - 1);
    // The list ends at a zero unit, and a null list gives the header alone.
    for (const WORD* unit = AppSettings.Bookmarks; unit && *unit != 0; ++unit) {
        IndexRecord entry{};
        // The flag makes the number match an article's record; a bookmark the stored index doesn't
        // list is skipped.
        if (FindEntry(storedIndex, static_cast<WORD>(*unit | IndexArticleEntry), &entry)) {
            // Keeps the stored id and text, but sets its own style and level 2, beneath the
            // header's level 1.
            size += WriteRecord(out ? out + size : nullptr, entry.id, BookmarkEntryStyle, 2,
                                entry.text, entry.length);
        }
    }
    // The end record is written but not counted in the result, so the buffer must have
    // IndexEndRecordSize bytes beyond it.
    if (out) {
        std::memset(out + size, 0, IndexEndRecordSize);
    }
    return size;
}

BYTE* MakeBookmarksGroup(const BYTE* storedIndex) {
    // The first pass measures and the second writes, so bookmarks and index must not change in
    // between.
    const std::size_t size = BuildBookmarksGroup(storedIndex, nullptr) + IndexEndRecordSize;
    auto* group = static_cast<BYTE*>(AllocMemory(size));
    if (group) {
        BuildBookmarksGroup(storedIndex, group);
    }
    return group;
}

BYTE* JoinIndexTexts(BYTE* first, BYTE* second) {
    if (!second) {
        return first;
    }
    if (!first) {
        return second;
    }
    const std::size_t firstLength = RecordsLength(first);
    const std::size_t secondLength = RecordsLength(second);
    const std::size_t size = firstLength + secondLength + IndexEndRecordSize;
    // The limit covers both texts' records and the single end record.
    auto* joined = size <= IndexTextLimit ? static_cast<BYTE*>(AllocMemory(size)) : nullptr;
    if (!joined) {
        FreeMemory(first);
        return second;
    }
    // Neither text's own end record is copied: one after the first would hide the second from any
    // reader.
    std::memcpy(joined, first, firstLength);
    std::memcpy(joined + firstLength, second, secondLength);
    std::memset(joined + firstLength + secondLength, 0, IndexEndRecordSize);
    FreeMemory(first);
    FreeMemory(second);
    return joined;
}

// With bookmarks but a null stored index, the result is the group by itself, just its header.
BYTE* BuildIndexText(BYTE* storedIndex) {
    if (!AppSettings.Bookmarks || AppSettings.BookmarkCount == 0) {
        return storedIndex;
    }
    BYTE* group = MakeBookmarksGroup(storedIndex);
    return group ? JoinIndexTexts(group, storedIndex) : storedIndex;
}
