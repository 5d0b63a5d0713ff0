// Where the characters of an article stand on the view, for tools that follow the text on the
// screen: 12-point text on the deterministic surface is 8 units a character and 20 a row.
#include "view/character_cells.h"
#include "view_fixture.h"

namespace {

// "1. ab" and "100. cd" with their labels in a 16-unit hanging area, each followed by a gap row:
// the first row at y 30, the second at 70. Text offsets: "1. ab" from 2, "100. cd" from 10.
class CharacterCellsTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_EQ(Layout({{0x81, 0x40, "1. ab"}, {0x81, 0x40, "100. cd"}}), 0);
    }
};

TEST_F(CharacterCellsTest, EachDrawnCharacterHasItsCell) {
    const struct {
        const char* what;
        int offset;
        bool drawn;
        RECT cell;
    } cases[] = {
        {"a label's first character", 2, true, {ViewLeft, 30, ViewLeft + 8, 50}},
        {"its second", 3, true, {ViewLeft + 8, 30, ViewLeft + 16, 50}},
        {"the space after a label", 4, false, {}},
        {"the body after the hanging area", 5, true, {ViewLeft + 16, 30, ViewLeft + 24, 50}},
        {"the part of a label that does not fit", 12, false, {}},
        {"the second row's body", 15, true, {ViewLeft + 16, 70, ViewLeft + 24, 90}},
        {"a record's end", 7, false, {}},
    };
    for (const auto& c : cases) {
        RECT cell{};
        ASSERT_EQ(CharacterCell(view, c.offset, &cell), c.drawn) << c.what;
        if (c.drawn) {
            EXPECT_EQ(cell.left, c.cell.left) << c.what;
            EXPECT_EQ(cell.top, c.cell.top) << c.what;
            EXPECT_EQ(cell.right, c.cell.right) << c.what;
            EXPECT_EQ(cell.bottom, c.cell.bottom) << c.what;
        }
    }
}

TEST_F(CharacterCellsTest, APointFindsTheCharacterDrawnThere) {
    const struct {
        const char* what;
        int x, y;
        int offset;
    } cases[] = {
        {"inside a label", ViewLeft + 1, 31, 2},
        {"on a character's left edge", ViewLeft + 16, 49, 5},
        {"the second row", ViewLeft + 23, 70, 15},
        {"the gap row", ViewLeft + 1, 55, -1},
        {"right of the text", ViewLeft + 200, 31, -1},
        {"below every row", ViewLeft + 1, 500, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterAtPoint(view, c.x, c.y), c.offset) << c.what;
    }
}

TEST_F(CharacterCellsTest, OnlyRowsOnScreenCount) {
    view->ScrollPos = 2; // the first row and its gap are above the view
    RECT cell{};
    EXPECT_FALSE(CharacterCell(view, 5, &cell));
    ASSERT_TRUE(CharacterCell(view, 15, &cell));
    EXPECT_EQ(cell.top, ViewTop);
    EXPECT_EQ(CharacterAtPoint(view, ViewLeft + 17, ViewTop + 1), 15);
}

} // namespace
