// The index list as a screen reader reads it: one entry for every record shown, whatever its
// number of lines, and the caret on the entry with the keyboard focus.
#include "index/index_accessible.h"
#include "index/index_focus.h"
#include "index_fixture.h"

namespace {

std::vector<std::u16string> Entries(const AccessibleContent& content) {
    std::vector<std::u16string> entries;
    std::size_t start = 0;
    for (std::size_t end; (end = content.text.find(u'\n', start)) != std::u16string::npos;) {
        entries.push_back(content.text.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

TEST_F(IndexTest, ScreenReaderGetsOneEntryPerShownRecord) {
    MakeView(400, 600);
    AccessibleContent content;
    IndexListContent(view, &content);
    EXPECT_EQ(Entries(content),
              (std::vector<std::u16string>{u"Beraishis - Genesis", u"Shmos - Exodus",
                                           u"Vayikra - Leviticus", u"Bamidbar - Numbers",
                                           u"Devarim - Deutronomy", u"Holiday"}));
    EXPECT_EQ(content.caret, 0);
}

TEST_F(IndexTest, ScreenReaderGetsABrokenRecordAsOneEntryAndTheCaretOnTheFocus) {
    MakeView(104, 45, IndexWithBookmarks({{29, "Acharei Mos - Kedoshim"}, {1, "Beraishis"}}));
    AccessibleContent content;
    IndexListContent(view, &content);
    const std::vector<std::u16string> entries = Entries(content);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0], u"Bookmarks");
    EXPECT_EQ(entries[1], u"Acharei Mos - Kedoshim") << "two lines on the screen";
    EXPECT_EQ(entries[2], u"Beraishis");
    EXPECT_EQ(entries[3], u"Beraishis - Genesis");
    EXPECT_EQ(content.caret, 0);

    ASSERT_TRUE(MoveFocus(view, 2)); // past "Bookmarks" and both lines of the first mark
    AccessibleContent moved;
    IndexListContent(view, &moved);
    EXPECT_EQ(moved.text, content.text);
    EXPECT_EQ(moved.caret, 2) << "Beraishis";
}

} // namespace
