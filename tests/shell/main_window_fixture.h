// A main window made by its own window procedure, with the toolbar and the main view, on the
// offscreen platform; message boxes are recorded and answered by the test.
#pragma once

#include "index/bookmarks_group.h"
#include "platform/bars/scroll_bar.h"
#include "platform/dialogs/message_box.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"
#include "shell/bookmarks.h"
#include "shell/main_window.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"
#include "tests/support/test_folders.h"
#include "tests/support/window_picture.h"
#include "tests/view/view_fixture.h"
#include "view/main_view.h"
#include "view/window_paint.h"

#include <QImage>
#include <QScrollBar>

#include <cstring>
#include <string>
#include <vector>

class MainWindowTest : public testing::Test {
  protected:
    static inline std::vector<MessageBoxRecord> boxes;
    static inline int answer = IDOK;

    void SetUp() override {
        RemoveStoredSettings();
        std::memset(&AppSettings, 0, sizeof AppSettings);
        AppSettings.Flags = DefaultSettingsFlags;
        AppSettings.SurroundingGutter = 10;
        AppSettings.Lesson = 11;
        boxes.clear();
        answer = IDOK;
        SetMessageBoxTestHook([](const MessageBoxRecord& box) {
            boxes.push_back(box);
            return answer;
        });
    }

    void TearDown() override {
        AllowAllAllocations();
        if (window) {
            DestroyWindow(window);
            MSG message{};
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                DispatchMessageW(&message);
            }
        }
        SetMessageBoxTestHook(nullptr);
        RemoveStoredSettings();
    }

    // The main window as the program makes it, with a scroll bar.
    void OpenMainWindow(int width = 640, int height = 480) {
        RegisterMainClass(nullptr, u"Lumera");
        window = CreateWindowExW(WS_EX_WINDOWEDGE, u"Lumera", u"Lumera",
                                 WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL, 0, 0, width, height,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(AppSettings.View, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        LetFirstFrameOut();
    }

    // Puts the view at the row and paints it there, so that RowsDrawn is the one a key, click or
    // scroll-bar request at that row pages by.
    int PaintedAt(int row) {
        View().ScrollPos = static_cast<WORD>(row);
        RepaintNow(window, PaintAfresh);
        return View().RowsDrawn;
    }

    // An article of `paragraphs` one-line paragraphs, each followed by a gap row of the same
    // height, so that every row is as high as every other; painted once, so RowsDrawn is known.
    void ShowRegularArticle(int paragraphs) {
        std::vector<Record> records;
        for (int i = 0; i < paragraphs; ++i) {
            records.push_back({0x81, 0, "Line " + std::to_string(i)});
        }
        ASSERT_EQ(LayoutArticle(AppSettings.View, MakeArticle(records), true), 0);
        View().ScrollPos = 0;
        RepaintNow(window, PaintAfresh);
        ASSERT_GT(View().RowsDrawn, 4);
        ASSERT_GT(View().MaxScroll, View().RowsDrawn);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return MainWindowProc(window, message, wParam, lParam);
    }

    // A plain click: the button pressed and let go at one point.
    void Click(int x, int y) {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    ReaderView& View() { return *AppSettings.View; }

    QScrollBar* ScrollBar() { return WidgetForWindow(window)->findChild<QScrollBar*>(); }

    // Paints the window red; Redrawn() tells whether the view drew over it since.
    void MarkPicture() { PaintClientRed(window); }
    bool Redrawn() {
        const QImage picture = ShownPicture(window);
        const qreal ratio = picture.devicePixelRatio();
        const QPoint inside(int((View().Left + 2) * ratio), int((View().Top + 2) * ratio));
        return picture.pixelColor(inside) != QColor(Qt::red);
    }

    HWND window = nullptr;
};
