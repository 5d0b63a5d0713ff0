/*
 * Checks the code that each article number maps to, and that articles 1 to 60 have 60 distinct
 * codes, with 0 for the numbers just outside, 0 and 61.
 */
#include "tools/resource_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ResourceCodes, ArticlesCarryTheirPortionOrCombinedReading) {
    const struct {
        int article;
        WORD code;
    } cases[] = {
        {1, 1},   {23, 23}, {24, 81}, {25, 24}, {30, 82}, {33, 83}, {37, 84}, {38, 34}, {45, 85},
        {46, 41}, {47, 86}, {48, 44}, {57, 87}, {58, 53}, {59, 54}, {60, 88}, {0, 0},   {61, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArticleCode(c.article), c.code) << c.article;
    }
}

TEST(ResourceCodes, EveryArticleHasItsOwnCode) {
    // A set drops duplicates, so two articles sharing a code would leave fewer than 60.
    std::set<WORD> codes;
    for (int article = 1; article <= 60; ++article) {
        codes.insert(ArticleCode(article));
    }
    EXPECT_EQ(codes.size(), 60u);
    EXPECT_EQ(IndexCodes.a, 1);
    EXPECT_EQ(IndexCodes.b, 255);
}

} // namespace
