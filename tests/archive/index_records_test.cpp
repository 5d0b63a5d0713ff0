// The walk over index records ends within the longest text the list can hold, whatever the bytes.
#include "archive/index_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::size_t CountRecords(const std::vector<BYTE>& text) {
    std::size_t count = 0;
    IndexRecord record{};
    for (std::size_t offset = 0; ReadIndexRecord(text.data(), offset, &record);
         offset = NextIndexRecordOffset(record)) {
        ++count;
    }
    return count;
}

TEST(IndexRecordWalk, EndsWithinTheLongestText) {
    // Records of 9 bytes and no end record: the walk stops where the next would leave no room.
    std::vector<BYTE> records;
    while (records.size() < 3 * IndexTextLimit) {
        records.insert(records.end(), {0x01, 0x40, 0x81, 0x02, 'a', 'b', 'c', 'd', 0});
    }
    EXPECT_EQ(CountRecords(records), (IndexTextLimit - IndexEndRecordSize) / 9);

    // One record whose text never ends.
    std::vector<BYTE> endless(2 * IndexTextLimit, 'x');
    EXPECT_EQ(CountRecords(endless), 0u);

    // A record that ends exactly where the end record still fits is read.
    std::vector<BYTE> full(IndexTextLimit, 'x');
    full[IndexTextLimit - IndexEndRecordSize - 1] = 0;
    std::fill(full.end() - IndexEndRecordSize, full.end(), 0);
    EXPECT_EQ(CountRecords(full), 1u);
}

} // namespace
