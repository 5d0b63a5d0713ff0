/*
 * Prints small articles on the fixture's test printer and checks where the header, body and footer
 * land, how rows break into pages and which document and page calls surround them. The page setup
 * is accepted as offered, with margins of an inch or 300 dots, so on 2400 x 3150 dots the print
 * lies between 300 and 2100 across and 300 and 2850 down. With a 35-dot band and a 5-dot gap at
 * each end, the body runs from 340 to 2810. Positions and page calls are read from the log, which
 * the next Print clears.
 */
#include "product/product_info.h"
#include "tests/output/print_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// 46 rows take 46 x 53 = 2438 dots; a 47th would need 2491 and goes to the next page.
constexpr int RowsPerPage = 46; // 2470 dots of body in rows of 53

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::vector<Record> OneRowParagraphs(int count) {
    // Style 0x01 and not 0x81, so that no gap follows a paragraph and each one takes exactly one
    // row.
    return std::vector<Record>(static_cast<std::size_t>(count), Record{0x01, 0, "Row"});
}

// Gives the first text drawing with exactly this text, or null. The pointer leads into the given
// list and is good only until that list changes, so not beyond the next Print.
const SurfaceDrawing* FindText(const std::vector<SurfaceDrawing>& drawings,
                               const std::u16string& text) {
    for (const SurfaceDrawing& drawing : drawings) {
        if (drawing.kind == SurfaceDrawing::Text && drawing.text == text) {
            return &drawing;
        }
    }
    return nullptr;
}

TEST_F(PrintTest, HeaderBodyAndFooterSitInTheirBands) {
    Print({{0xCC, 0, "Lech-Lecha"}, {0x81, 0, "Avram leaves Charan."}});
    const SurfaceDrawing* header = FindText(log, u"BS\"D");
    const SurfaceDrawing* copyright = FindText(log, ProductCopyright);
    const SurfaceDrawing* label = FindText(log, u" Page 1");
    ASSERT_TRUE(header && copyright && label);
    EXPECT_TRUE(SameRect(header->rect, RECT{300, 300, 2100, 335}));
    EXPECT_TRUE(SameRect(copyright->rect, RECT{300, 2815, 2100, 2850}));
    EXPECT_EQ(copyright->x, 300) << "the notice is on the left";
    EXPECT_EQ(label->rect.right, 2100);
    // " Page 1" has 7 characters of 16 dots each, 112 in all, so the label starts at 1988.
    EXPECT_EQ(label->x + 7 * 16, 2100) << "the label ends at the right edge";
    for (const SurfaceDrawing* band : {header, copyright, label}) {
        // 8 points are 8 x 300 / 72 = 33.3 dots, taken as 33. The minus sign is the Windows way to
        // ask for a character height instead of a line height.
        EXPECT_EQ(band->fontHeight, -33) << "8 points at 300 dots per inch";
        EXPECT_EQ(band->backMode, TRANSPARENT);
        EXPECT_EQ(band->textColour, RGB(0, 0, 0));
    }
    const SurfaceDrawing* heading = FindText(log, u"Lech-Lecha");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->rect.top, 340) << "the body starts under the header band";
}

TEST_F(PrintTest, RowsStayInsideTheBody) {
    Print(OneRowParagraphs(RowsPerPage));
    for (const SurfaceDrawing& row : Drawn(SurfaceDrawing::Text)) {
        // The header and footer texts are in the log too and lie outside the body on purpose, so
        // they are passed over.
        if (row.text == u"Row") {
            EXPECT_GE(row.rect.top, 340);
            EXPECT_LE(row.rect.bottom, 2810);
        }
    }
}

TEST_F(PrintTest, FilledPagesGiveThatManyPagesAndNoEmptyOne) {
    // The exactly filled pages are the edge cases: 46 rows must not open a second page, while 47
    // must.
    const struct {
        int rows;
        int pages;
    } cases[] = {
        {1, 1}, {RowsPerPage, 1}, {RowsPerPage + 1, 2}, {2 * RowsPerPage, 2}, {3 * RowsPerPage, 3}};
    for (const auto& c : cases) {
        Print(OneRowParagraphs(c.rows));
        std::vector<std::u16string> labels;
        for (int page = 1; page <= c.pages; ++page) {
            labels.push_back(u" Page " + Wide(std::to_string(page)));
        }
        std::vector<std::u16string> drawnLabels;
        for (const SurfaceDrawing& text : Drawn(SurfaceDrawing::Text)) {
            if (text.text.starts_with(u" Page ")) {
                drawnLabels.push_back(text.text);
            }
        }
        // Comparing the whole lists checks the number of labels, their numbering and their order
        // at once.
        EXPECT_EQ(drawnLabels, labels) << c.rows << " rows";
        EXPECT_EQ(Drawn(SurfaceDrawing::PageStart).size(), static_cast<std::size_t>(c.pages));
        EXPECT_EQ(Drawn(SurfaceDrawing::PageEnd).size(), static_cast<std::size_t>(c.pages));
    }
}

TEST_F(PrintTest, DocumentIsNamedAndEveryPageBracketed) {
    Print(OneRowParagraphs(RowsPerPage + 1));
    std::vector<SurfaceDrawing::Kind> calls;
    for (const SurfaceDrawing& drawing : log) {
        // Relies on the order of the enumeration: document and page calls come from DocumentStart
        // onward, drawings before it. A drawing kind added behind it would turn up in this list.
        if (drawing.kind >= SurfaceDrawing::DocumentStart) {
            calls.push_back(drawing.kind);
        }
    }
    EXPECT_THAT(calls, ElementsAre(SurfaceDrawing::DocumentStart, SurfaceDrawing::PageStart,
                                   SurfaceDrawing::PageEnd, SurfaceDrawing::PageStart,
                                   SurfaceDrawing::PageEnd, SurfaceDrawing::DocumentEnd));
    EXPECT_EQ(log.front().text, u"Tovenna");
}

TEST_F(PrintTest, PrintingLeavesTheMainViewsTextAndNoFonts) {
    int fontsBefore = LiveFontCount();
    Print({{0x81, 0, "Kept."}});
    EXPECT_EQ(LiveFontCount(), fontsBefore);
    // The text starts after the two bytes that lead its record and ends at its 0. The article must
    // still be whole after printing, since it belongs to the view and the fixture frees it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.Text + 2)), "Kept.");
}

} // namespace
