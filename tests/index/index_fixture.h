// An index list on the deterministic surface, laid out from the stored index or from the stored
// index with a Bookmarks group in front.
//
// With the font size 16 used here, entries and the Bookmarks header get a 16-pixel cell (row
// height 15, 6 pixels a character) and the books' headers a 20-pixel bold one (row height 20,
// 9 pixels a character).
#pragma once

#include "archive/archive.h"
#include "index/index_layout.h"
#include "index/index_paint.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/test_surface.h"
#include "platform/system/allocation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

constexpr int EntryRow = 15;
constexpr int HeaderRow = 20;
constexpr int EntryAdvance = 6;
constexpr int HeaderAdvance = 9;

// A Bookmarks group for the articles, in that order, in front of the stored index.
inline BYTE* IndexWithBookmarks(const std::vector<std::pair<WORD, std::string>>& entries) {
    std::vector<BYTE> group;
    auto add = [&group](WORD id, BYTE style, BYTE level, const std::string& text) {
        group.insert(group.end(),
                     {static_cast<BYTE>(id & 0xFF), static_cast<BYTE>(id >> 8), style, level});
        group.insert(group.end(), text.begin(), text.end());
        group.push_back(0);
    };
    add(0x8877, 0xC1, 1, "Bookmarks");
    for (const auto& [article, name] : entries) {
        add(static_cast<WORD>(0x4000 | article), 0x81, 2, name);
    }
    BYTE* stored = LoadArticle(IndexArticleNumber);
    std::size_t storedSize = 0;
    while (stored[storedSize + 2] != 0) {
        storedSize += 5 + std::strlen(reinterpret_cast<const char*>(stored + storedSize + 4));
    }
    auto* text = static_cast<BYTE*>(AllocMemory(group.size() + storedSize + 5));
    std::memcpy(text, group.data(), group.size());
    std::memcpy(text + group.size(), stored, storedSize + 5);
    FreeMemory(stored);
    return text;
}

class IndexTest : public testing::Test {
  protected:
    void TearDown() override {
        DestroyIndexView(view);
        DeleteDC(surface);
        EXPECT_EQ(LiveFontCount(), fontsBefore) << "every font of the list is released";
    }

    void MakeView(int width, int height, BYTE* text = LoadArticle(IndexArticleNumber)) {
        RECT area{0, 0, width, height};
        FontChoice font{};
        font.FontSize = 16;
        view = CreateIndexView(surface, &area, font, 100);
        ASSERT_EQ(LayoutIndex(view, text), 0);
    }

    std::string TextOf(const IndexLine& line) const {
        return std::string(reinterpret_cast<const char*>(view->Text + line.Offset), line.Count);
    }
    // The first line whose text is the given one.
    IndexLine* Line(const std::string& text) {
        for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
            if (TextOf(*line) == text) {
                return line;
            }
        }
        ADD_FAILURE() << "no line " << text;
        return view->Lines + view->LineCount;
    }
    // The first line of an article's entry.
    IndexLine* Entry(WORD article) {
        IndexLine* line = view->Lines;
        while (line->Style != 0 && line->Id != (IndexArticleEntry | article)) {
            ++line;
        }
        return line;
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
            if (IsShown(*line)) {
                texts.push_back(TextOf(*line));
            }
        }
        return texts;
    }
    int CountShown() const {
        int n = 0;
        for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
            n += IsShown(*line) ? 1 : 0;
        }
        return n;
    }

    int fontsBefore = LiveFontCount();
    HDC surface = CreateTestSurface(800, 800);
    IndexView* view = nullptr;
};
