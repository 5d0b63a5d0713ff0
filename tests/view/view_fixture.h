// A view on the deterministic test surface (see platform/drawing/test_surface.h for its metrics),
// laying out articles built from records. With FontSize 12 a normal row is 20 units high and every
// character 8 wide (9 in bold); the maximum character width is 16.
#pragma once

#include "platform/drawing/surface.h"
#include "platform/drawing/test_surface.h"
#include "platform/system/allocation.h"
#include "tests/support/article_records.h"
#include "view/reader_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The characters a row draws after its label, if any.
inline std::string RowText(const ReaderView& view, const LineEntry& entry) {
    // The string is built up to the zero byte that ends the article's text and is cut to the row
    // only at the end, so the text must be zero-terminated.
    const char* text = reinterpret_cast<const char*>(view.Text + entry.Offset);
    std::string row(text);
    if (entry.LabelWidth != 0) {
        // Skips the label up to its first space, then the spaces after it: "12  In the" has its
        // first space at 2 and goes on at 4, leaving "In the". A labelled row needs a space with
        // text after it, otherwise substr throws. Count is applied afterwards, so it does not
        // include the label.
        row = row.substr(row.find_first_not_of(' ', row.find(' ')));
    }
    return row.substr(0, entry.Count);
}

// Each unit is cut down to one char, so this suits plain ASCII text only.
inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

class ViewTest : public testing::Test {
  protected:
    static constexpr int ViewLeft = 10;
    static constexpr int ViewTop = 30;

    void SetUp() override {
        // Counted before the first view exists, so that TearDown can tell the view's fonts from
        // any that were already alive.
        fontsBefore = LiveFontCount();
        surface = CreateTestSurface(2000, 2000);
        MakeView(500, 1000);
    }

    void TearDown() override {
        // The view goes before the surface it was created on. Lifting the allocation limit
        // afterwards keeps a test that made allocations fail from affecting the next one.
        DestroyReaderView(view, true);
        DeleteDC(surface);
        AllowAllAllocations();
        EXPECT_EQ(LiveFontCount(), fontsBefore) << "every font of the view is released";
    }

    // A test may call this again for another size or capacity; the earlier view is destroyed
    // first, and on the first call that is null. The defaults used by SetUp give a rectangle from
    // 10, 30 to 510, 1030.
    void MakeView(int width, int height, int fontSize = 12, WORD capacity = 100,
                  int top = ViewTop) {
        DestroyReaderView(view, true);
        FontChoice font{u"Serif", fontSize, 97};
        RECT rect{ViewLeft, top, ViewLeft + width, top + height};
        view = CreateReaderView(surface, &rect, font, capacity);
        ASSERT_NE(view, nullptr);
    }

    int Layout(const std::vector<Record>& records) {
        ArticleText* text = MakeArticle(records);
        int result = LayoutArticle(view, text, true);
        // A result other than 0 means the view did not take the text, so it is freed here. After
        // success it must not be freed by the caller.
        if (result != 0) {
            FreeMemory(text);
        }
        return result;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < view->LineCount; ++i) {
            rows.push_back(RowText(*view, view->Lines[i]));
        }
        return rows;
    }

    const std::vector<SurfaceDrawing>& Drawings() const { return TestSurfaceDrawings(surface); }

    std::vector<SurfaceDrawing> TextDrawings() const {
        std::vector<SurfaceDrawing> texts;
        for (const SurfaceDrawing& drawing : Drawings()) {
            if (drawing.kind == SurfaceDrawing::Text) {
                texts.push_back(drawing);
            }
        }
        return texts;
    }

    int fontsBefore = 0;
    HDC surface = nullptr;
    ReaderView* view = nullptr;
};
