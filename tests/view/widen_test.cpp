// The process-wide widening buffer.
#include "platform/system/allocation.h"
#include "view/widen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Widening, CopiesBytesAsCodePointsAndStopsAtZero) {
    // The two high bytes must not be sign-extended, and the 'x' behind the zero lies within the
    // count of 5, so only the zero can stop the copy.
    const BYTE text[] = {'a', 0xE9, 0xFF, 0, 'x'};
    int length = -1;
    const WCHAR* wide = WidenText(text, 5, &length);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::u16string(wide), u"a\u00E9\u00FF");
    wide = WidenText(text, 1, &length);
    EXPECT_EQ(std::u16string(wide), u"a") << "only count characters";
}

TEST(Widening, GrowsOnlyWhenAskedForMore) {
    const BYTE text[300] = {'b'};
    WidenText(text, 200);
    const WCHAR* before = Widening.Units;
    EXPECT_GE(Widening.Capacity, 200);
    WidenText(text, 100);
    // A smaller request must reuse the same buffer.
    EXPECT_EQ(Widening.Units, before);

    FailAllocationsAfter(0);
    int length = -1;
    // One more than the capacity forces a new allocation, which is set to fail. The length must
    // then be 0 rather than keep its -1.
    EXPECT_EQ(WidenText(text, Widening.Capacity + 1, &length), nullptr);
    AllowAllAllocations();
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Widening.Capacity, 0) << "the old buffer is gone";
    // After the failure the next request has to start again from an empty buffer.
    ASSERT_NE(WidenText(text, 2), nullptr);
    EXPECT_EQ(Widening.Units[0], u'b');
    EXPECT_EQ(Widening.Units[1], 0);
}

} // namespace
