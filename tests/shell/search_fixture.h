// The main view on the deterministic surface inside a plain window standing in for the main
// window, showing a packed article, with message boxes recorded instead of shown.
#pragma once

#include "archive/archive.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/test_surface.h"
#include "platform/system/allocation.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "view/reader_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// An inline variable gives each test source that includes this header the same list. The hook
// below captures nothing, so it can reach only a global like this one.
inline std::vector<MessageBoxRecord> shownBoxes;

class SearchTest : public testing::Test {
  protected:
    void SetUp() override {
        shownBoxes.clear();
        // The hook answers IDOK at once, so code that shows a box goes on without waiting for a
        // reader.
        SetMessageBoxTestHook([](const MessageBoxRecord& box) {
            shownBoxes.push_back(box);
            return IDOK;
        });
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = u"LumeraSearchTest";
        // This runs before each test and its result is not looked at; the check on the created
        // window is what counts.
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"LumeraSearchTest", u"Lumera", WS_OVERLAPPED, 0, 0, 640, 480,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        surface = CreateTestSurface(640, 480);
        RECT rect{0, 0, 600, 400};
        view = CreateReaderView(surface, &rect, FontChoice{u"Serif", 12, 97}, 0);
        ASSERT_NE(view, nullptr);
        // Code under test reaches the view and the window through AppSettings, so both are set
        // here. The flags and the search text are cleared so that one test's search does not carry
        // over into the next.
        AppSettings.View = view;
        AppSettings.MainWindow = window;
        AppSettings.Toolbar = nullptr;
        AppSettings.Flags = 0;
        AppSettings.SearchString[0] = 0;
    }

    void TearDown() override {
        SetMessageBoxTestHook(nullptr);
        // The shared pointers are cleared before the view and the window go, so nothing can reach
        // a destroyed one through AppSettings. The view goes before the surface it was created on.
        AppSettings.View = nullptr;
        AppSettings.MainWindow = nullptr;
        AppSettings.SearchString[0] = 0;
        AppSettings.Flags = 0;
        DestroyReaderView(view, true);
        DeleteDC(surface);
        DestroyWindow(window);
    }

    // Shows the article as the start-up does: current, laid out, at its top.
    void Show(WORD article) {
        AppSettings.Lesson = article;
        // A failed assertion here leaves only Show; the calling test still goes on.
        ASSERT_EQ(LayoutArticle(view, LoadArticle(article), true), 0);
        view->ScrollPos = 0;
    }

    void SetSearch(const std::string& text, bool matchCase = false) {
        // strncpy fills the rest of its range with zeros, so a shorter text leaves nothing of a
        // longer one before it.
        std::strncpy(AppSettings.SearchString, text.c_str(), sizeof AppSettings.SearchString - 1);
        // Only the MatchCase bit changes; other flags a test has set stay.
        AppSettings.Flags = matchCase ? (AppSettings.Flags | MatchCase)
                                      : (AppSettings.Flags & ~static_cast<DWORD>(MatchCase));
    }

    bool Drew(SurfaceDrawing::Kind kind, COLORREF colour) const {
        for (const SurfaceDrawing& drawing : TestSurfaceDrawings(surface)) {
            // An outline is matched by its pen colour, any other kind by its background colour.
            if (drawing.kind == kind &&
                (kind == SurfaceDrawing::Outline ? drawing.penColour : drawing.backColour) ==
                    colour) {
                return true;
            }
        }
        return false;
    }

    HWND window = nullptr;
    HDC surface = nullptr;
    ReaderView* view = nullptr;
};
