/*
 * Drives the Windows-style window calls and checks both ends of them: the messages a window
 * procedure receives and the state of the Qt widgets underneath. A recording procedure appends
 * what it gets to a shared list, which the tests clear just before the step they examine, so that
 * exact counts and positions in the list have meaning. The fixture resets that shared state before
 * a test and destroys a window left over after it. A window has to be made before its widgets can
 * be looked up, and the tests of input and of pictures show it first. The tests of background
 * erasing and of the icon register window classes of their own.
 */
#include "platform/bars/menu.h"
#include "platform/bars/scroll_bar.h"
#include "platform/drawing/surface.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/system/resources.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"

#include "tests/support/menu_items.h"
#include "tests/support/window_picture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <vector>

namespace {

// One message as the procedure got it. The window handle is not kept, so messages of two recording
// windows could not be told apart.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// These three are globals because a window procedure is a plain function with no access to the
// fixture. SetUp puts them back, so nothing carries over from one test to the next.
std::vector<Received> received;
LRESULT createResult = 0;
bool destroyAgain = false;

// Records a message before acting on it, so messages caused by handling it come later in the list.
// WM_CREATE is answered with createResult; the rest goes on to DefWindowProcW, which is what turns
// an unhandled WM_CLOSE into the window's destruction.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    received.push_back({message, wParam, lParam});
    if (message == WM_CREATE) {
        return createResult;
    }
    if (message == WM_DESTROY && destroyAgain) {
        DestroyWindow(window);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class Window : public testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = RecordingProc;
        // The menu comes from the class: Make passes no menu of its own, yet its windows get a
        // menu bar.
        windowClass.lpszMenuName = MAKEINTRESOURCEW(102);
        windowClass.lpszClassName = u"Recorder";
        RegisterClassW(&windowClass); // once per process; later calls fail harmlessly
        received.clear();
        createResult = 0;
        destroyAgain = false;
    }
    void TearDown() override {
        // Several tests have destroyed their window by now, and a failed creation leaves the
        // handle null.
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    // Keeps the handle in the fixture, where the lookups below and TearDown find it; a failed
    // creation stores null. Tests rely on the position 100, 120 and the size 500 by 400 given
    // here.
    HWND Make(DWORD style = WS_VSCROLL, DWORD exStyle = 0) {
        window = CreateWindowExW(exStyle, u"Recorder", u"Title", style, 100, 120, 500, 400, nullptr,
                                 nullptr, nullptr, nullptr);
        return window;
    }
    // Finds the client area by its strong focus policy, passing over scroll bars, and gives null
    // if no child fits. It needs a living window, since a destroyed one has no widget to search.
    QWidget* ClientArea() {
        for (QWidget* child : WidgetForWindow(window)->findChildren<QWidget*>()) {
            if (child->focusPolicy() == Qt::StrongFocus && !qobject_cast<QScrollBar*>(child)) {
                return child;
            }
        }
        return nullptr;
    }
    QScrollBar* Bar() { return WidgetForWindow(window)->findChild<QScrollBar*>(); }
    // Copies the recorded messages of one kind, in the order they came, for tests that do not care
    // what else arrived between them.
    std::vector<Received> Only(UINT message) {
        std::vector<Received> found;
        for (const Received& r : received) {
            if (r.message == message) {
                found.push_back(r);
            }
        }
        return found;
    }
    HWND window = nullptr;
};

TEST_F(Window, CreationSendsCreateThenSizeOfTheClientArea) {
    ASSERT_NE(Make(), nullptr);
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_CREATE);
    EXPECT_EQ(received[1].message, WM_SIZE);
    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    // WM_SIZE carries the width in the low word and the height in the high word, and both must
    // agree with what GetClientRect reports.
    EXPECT_EQ(received[1].lParam, MAKELPARAM(client.right, client.bottom));
    // The menu bar and the scroll bar are part of the window, not of its client area.
    EXPECT_LT(client.right, 500);
    EXPECT_LT(client.bottom, 400);
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(window, &outer));
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 120);
    EXPECT_EQ(outer.right - outer.left, 500);
}

TEST_F(Window, CreateResultMinusOneFailsAndDestroys) {
    // An answer of -1 to WM_CREATE calls the creation off: the caller gets null, and WM_DESTROY is
    // the last message the procedure sees.
    createResult = -1;
    EXPECT_EQ(Make(), nullptr);
    EXPECT_EQ(received.back().message, WM_DESTROY);
}

TEST_F(Window, ClosingGoesThroughTheProcedure) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    QWidget* frame = WidgetForWindow(window);
    // Taken before the window closes, so that the surface outlives it and can be tried out
    // afterwards.
    HDC kept = GetDC(window);
    received.clear();
    frame->close();
    // Qt's close request arrives as WM_CLOSE, and the default handling of that destroys the
    // window, which sends WM_DESTROY.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_CLOSE);
    EXPECT_EQ(received[1].message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(WidgetForWindow(window), nullptr);
    RECT area{0, 0, 50, 50};
    FillRect(kept, &area, GetStockObject(WHITE_BRUSH)); // a surface kept past the end draws nowhere
    EXPECT_EQ(ReleaseDC(window, kept), 1);
}

TEST_F(Window, DestroyingAgainWhileDestroyedChangesNothing) {
    Make();
    // Makes the procedure call DestroyWindow from inside WM_DESTROY. The nested call must not send
    // a second WM_DESTROY, so one message is expected; the outer call still succeeds, and a later
    // one fails because the window is gone.
    destroyAgain = true;
    received.clear();
    EXPECT_TRUE(DestroyWindow(window));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, WM_DESTROY);
    EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(Window, InputBecomesMessages) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    QWidget* client = ClientArea();
    ASSERT_NE(client, nullptr);
    received.clear();
    QTest::keyClick(client, Qt::Key_PageDown);
    QTest::keyClick(client, Qt::Key_N, Qt::ControlModifier);
    // Has to be the last key, as it ends the window.
    QTest::keyClick(client, Qt::Key_F4, Qt::AltModifier);
    // One message for each of the three key presses and two for closing; the key releases add
    // nothing.
    ASSERT_EQ(received.size(), 5u); // Alt+F4 asks the window to close
    EXPECT_EQ(received[0].message, WM_KEYDOWN);
    EXPECT_EQ(received[0].wParam, VK_NEXT);
    EXPECT_EQ(received[1].wParam, WPARAM{'N'});
    EXPECT_EQ(received[2].message, WM_SYSKEYDOWN);
    EXPECT_EQ(received[3].message, WM_CLOSE);
    EXPECT_EQ(received[4].message, WM_DESTROY);
}

TEST_F(Window, ClicksAndWholeWheelNotches) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    QWidget* client = ClientArea();
    received.clear();
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseClick(client, Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
    // Sends a wheel turn straight to the client area; 120 is one whole notch.
    auto turn = [client](int delta) {
        QWheelEvent event(QPointF(5, 5), client->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &event);
    };
    // The two halves add up to 60 + 60 = 120 and give one message. The turn of -240 gives one
    // message for both its notches, and -30 falls short of a notch and gives none, so two messages
    // are expected.
    turn(60);
    turn(60);
    turn(-240);
    turn(-30);
    auto clicks = Only(WM_LBUTTONDOWN);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].lParam, MAKELPARAM(30, 40));
    auto wheels = Only(WM_MOUSEWHEEL);
    ASSERT_EQ(wheels.size(), 2u);
    // HIWORD is unsigned, so a turn of -240 reads as 65296 until it is cast back to a signed
    // short.
    EXPECT_EQ(static_cast<short>(HIWORD(wheels[0].wParam)), 120);
    EXPECT_EQ(static_cast<short>(HIWORD(wheels[1].wParam)), -240);
}

TEST_F(Window, ScrollBarFollowsTheWindowAndReportsRequests) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    QScrollBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The range is 0 to 10 with a page of 0 and the position 3, and SetScrollInfo returns the
    // position now in force.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, 0, 10, 0, 3, 0};
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, TRUE), 3);
    EXPECT_TRUE(bar->isVisible());
    received.clear();
    const struct {
        QAbstractSlider::SliderAction action;
        WORD request;
    } cases[] = {{QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
                 {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
                 {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
                 {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
                 {QAbstractSlider::SliderToMinimum, SB_TOP},
                 {QAbstractSlider::SliderToMaximum, SB_BOTTOM}};
    // The recording procedure never answers a request with SetScrollInfo, so the bar has to stay
    // at 3 through all six actions.
    for (const auto& c : cases) {
        bar->triggerAction(c.action);
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back().message, WM_VSCROLL);
        EXPECT_EQ(LOWORD(received.back().wParam), c.request);
        EXPECT_EQ(bar->value(), 3) << "the bar moves only when the window moves it";
    }
    // Stands for dragging the thumb: the request is in the low word and the wanted position, 7, in
    // the high word.
    bar->setSliderPosition(7);
    EXPECT_EQ(LOWORD(received.back().wParam), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(received.back().wParam), 7);

    // A range from 0 to 0 leaves nothing to scroll, and the bar disappears.
    SCROLLINFO empty{sizeof empty, SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
    SetScrollInfo(window, SB_VERT, &empty, TRUE);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(Window, ScrollBarOnTheLeftWhenAsked) {
    Make(WS_VSCROLL, WS_EX_LEFTSCROLLBAR);
    ShowWindow(window, SW_SHOWNORMAL);
    EXPECT_LT(Bar()->x(), ClientArea()->x());
}

TEST_F(Window, MenuFromResourceWithCheckMarks) {
    Make();
    HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    QMenuBar* bar = WidgetForWindow(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&File"));
    QList<QAction*> file = OpenedMenuItems(bar->actions()[0]->menu());
    ASSERT_EQ(file.size(), 9);
    EXPECT_EQ(file[2]->text(), QStringLiteral("&Choose Article"));
    EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // The keys belong to the accelerator table; the shortcut is only the menu's hint.
    EXPECT_EQ(file[2]->shortcutContext(), Qt::WidgetShortcut);

    MENUITEMINFOW item{};
    item.cbSize = 44;
    item.fMask = MIIM_STATE;
    item.fState = MFS_CHECKED;
    // FALSE means that 123 is a command id, not a position. The item lies inside the Go popup, so
    // the search from the menu bar's handle has to reach into the popups.
    ASSERT_TRUE(SetMenuItemInfoW(menu, 123, FALSE, &item));
    EXPECT_EQ(GetMenuState(menu, 123, 0), MFS_CHECKED);
    // Go was not open when its item was checked: its actions take the state when they are made.
    QAction* bookmark = OpenedMenuItems(bar->actions()[2]->menu())[3];
    EXPECT_TRUE(bookmark->isChecked());
    // The action exists by now, so this change has to reach it directly, unlike the one made
    // before Go was opened.
    item.fState = MFS_UNCHECKED;
    SetMenuItemInfoW(menu, 123, FALSE, &item);
    EXPECT_FALSE(bookmark->isChecked());
    EXPECT_FALSE(SetMenuItemInfoW(menu, 999, FALSE, &item));

    // The schedule's choices, a submenu of Go: one exclusive group with radio marks.
    QMenu* schedule = bar->actions()[2]->menu()->actions().back()->menu();
    ASSERT_NE(schedule, nullptr);
    // Checks 40043 within the range 40042 to 40044, which is the middle choice, i == 1 in the loop
    // below. Qt's actions and GetMenuState must tell the same story.
    ASSERT_TRUE(CheckMenuRadioItem(menu, 40042, 40044, 40043, MF_BYCOMMAND));
    const QList<QAction*> choices = schedule->actions();
    ASSERT_EQ(choices.size(), 3);
    ASSERT_NE(choices[0]->actionGroup(), nullptr);
    EXPECT_TRUE(choices[0]->actionGroup()->isExclusive());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(choices[i]->actionGroup(), choices[0]->actionGroup()) << i;
        EXPECT_EQ(choices[i]->isChecked(), i == 1) << i;
        EXPECT_EQ(GetMenuState(menu, 40042 + i, 0), i == 1 ? MFS_CHECKED : MFS_UNCHECKED) << i;
    }
    ASSERT_TRUE(CheckMenuRadioItem(menu, 40042, 40044, 40042, MF_BYCOMMAND));
    EXPECT_TRUE(choices[0]->isChecked());
    EXPECT_FALSE(choices[1]->isChecked());
    // An id that belongs to no item is refused.
    EXPECT_FALSE(CheckMenuRadioItem(menu, 40042, 40044, 999, MF_BYCOMMAND));

    received.clear();
    file[8]->trigger();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].message, WM_COMMAND);
    // The low word is the id of Exit, the last of the nine File items; a high word of 0 says that
    // the command came from a menu and not from an accelerator.
    EXPECT_EQ(received[0].wParam, MAKEWPARAM(40005, 0));
}

// As on Windows, a letter that several items share moves the highlight from one to the next and
// chooses nothing; Enter chooses the highlighted item.
TEST_F(Window, ASharedMenuLetterMovesTheHighlight) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    QMenu* file = WidgetForWindow(window)->findChild<QMenuBar*>()->actions()[0]->menu();
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    received.clear();
    // Collects the commands sent since the list was last cleared, ids in order, so that a test can
    // tell none, one and several apart.
    auto commands = [] {
        std::vector<WPARAM> ids;
        for (const Received& r : received) {
            if (r.message == WM_COMMAND) {
                ids.push_back(r.wParam);
            }
        }
        return ids;
    };
    // Two File items share the letter C, so the third press has to come round to the first of them
    // again.
    const QString expected[] = {QStringLiteral("&Choose Article"), QStringLiteral("&Copy"),
                                QStringLiteral("&Choose Article")};
    for (const QString& label : expected) {
        QTest::keyClick(file, Qt::Key_C);
        ASSERT_NE(file->activeAction(), nullptr);
        EXPECT_EQ(file->activeAction()->text(), label);
    }
    EXPECT_TRUE(file->isVisible());
    EXPECT_TRUE(commands().empty());
    QTest::keyClick(file, Qt::Key_Return);
    // After three presses the highlight is on Choose Article, and comparing the whole list shows
    // that its command was sent exactly once.
    EXPECT_EQ(commands(), std::vector<WPARAM>{MAKEWPARAM(119, 0)});

    // A letter of one item alone chooses it at once.
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    received.clear();
    QTest::keyClick(file, Qt::Key_O);
    EXPECT_EQ(commands(), std::vector<WPARAM>{MAKEWPARAM(40006, 0)});
}

TEST_F(Window, PlacementNormalMaximizedMinimized) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    MoveWindow(window, 50, 60, 450, 350, TRUE);
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ASSERT_TRUE(GetWindowPlacement(window, &placement));
    EXPECT_EQ(placement.showCmd, UINT{SW_SHOWNORMAL});
    // The normal position is counted from the corner of the work area, not of the screen, so the
    // work area's left edge is added before comparing with the 50 passed to MoveWindow.
    EXPECT_EQ(placement.rcNormalPosition.left + workArea.left(), 50);
    EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 450);

    ShowWindow(window, SW_SHOWMAXIMIZED);
    // Gives Qt time to handle the events of the state change before the placement is read.
    QTest::qWait(20);
    ASSERT_TRUE(GetWindowPlacement(window, &placement));
    EXPECT_EQ(placement.showCmd, UINT{SW_SHOWMAXIMIZED});
    // While maximized, the window still reports the size it will return to, here the height 350
    // set above.
    EXPECT_EQ(placement.rcNormalPosition.bottom - placement.rcNormalPosition.top, 350);
    RECT rect{};
    GetWindowRect(window, &rect);
    // A maximized window reaches past the work area by the width of its frame, so its left edge
    // lies that far outside.
    EXPECT_EQ(rect.left + GetSystemMetrics(SM_CXFRAME), workArea.left());

    ShowWindow(window, SW_SHOWMINIMIZED);
    QTest::qWait(20);
    ASSERT_TRUE(GetWindowPlacement(window, &placement));
    EXPECT_EQ(placement.showCmd, UINT{SW_SHOWMINIMIZED});
    // It was maximized when it was minimized, and the flag remembers that restoring must bring it
    // back to that state.
    EXPECT_EQ(placement.flags, WPF_RESTORETOMAXIMIZED);
}

TEST_F(Window, SurfaceFollowsTheClientArea) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    LetFirstFrameOut();
    HDC surface = GetDC(window); // kept across the resize, as the main view keeps its own
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(GetDeviceCaps(surface, HORZRES), client.right);
    EXPECT_EQ(ShownPicture(window).pixelColor(0, 0), QColor(Qt::white)) << "shown white at first";

    MoveWindow(window, 0, 0, 640, 480, TRUE);
    GetClientRect(window, &client);
    // The same handle must report the new size without being fetched again.
    EXPECT_EQ(GetDeviceCaps(surface, HORZRES), client.right);
    EXPECT_EQ(GetDeviceCaps(surface, VERTRES), client.bottom);
    // A colour value has red in its lowest byte, so 0x0000FF is red and not blue.
    HBRUSH red = CreateSolidBrush(0x0000FF);
    FillRect(surface, &client, red);
    DeleteObject(red);
    const QImage picture = ShownPicture(window);
    const qreal ratio = picture.devicePixelRatio();
    // The picture is measured in device pixels: at a ratio of 2, a client area of 600 by 400 gives
    // 1200 by 800.
    EXPECT_EQ(picture.size(), (QSizeF(client.right, client.bottom) * ratio).toSize());
    // The window has grown, so its last pixel lies outside the old area; it is red only if the
    // surface grew along with it.
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::red))
        << "drawn to the new corner";
    ReleaseDC(window, surface);
}

// No size of the client area, however small or large, has it painted again and again.
TEST_F(Window, NoSizeKeepsThePaintsComing) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    for (const QSize size : {QSize(1, 1), QSize(160, 1), QSize(1, 120), QSize(4000, 3000)}) {
        MoveWindow(window, 0, 0, size.width(), size.height(), TRUE);
        // The first wait lets the paints that the resize rightly causes go by. The list is then
        // cleared, and WM_PAINT during the second wait would mean that painting keeps setting
        // itself off.
        QTest::qWait(20);
        received.clear();
        QTest::qWait(20);
        EXPECT_TRUE(Only(WM_PAINT).empty()) << size.width() << "x" << size.height();
    }
}

// What the program draws outside WM_PAINT (a search's banner, say) stays on screen through the
// repaints Qt makes for its own reasons; a window whose picture Qt lost is painted by its procedure
// within the frame.
TEST_F(Window, DrawingOutsidePaintSurvivesQtsRepaints) {
    Make();
    ShowWindow(window, SW_SHOWNORMAL);
    LetFirstFrameOut();
    PaintClientRed(window);
    received.clear();
    ClientArea()->update(); // as when the window is activated
    EXPECT_EQ(ShownPicture(window).pixelColor(10, 10), QColor(Qt::red));
    // The red came back without asking the procedure, which would have had no way to redraw it.
    EXPECT_TRUE(received.empty());

    ClientArea()->hide();
    ClientArea()->show(); // shown anew: Qt's picture of it is gone
    const QImage picture = ShownPicture(window);
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white)) << "erased as a new window is";
    // Exactly one message: the lost picture is painted once, with no further paint following it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, WM_PAINT);
}

// Begins and ends the paint without drawing anything, so a colour that appears after a fresh paint
// can come only from erasing with the class's brush.
LRESULT PaintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// What was drawn straight onto a window stays until the window must be painted afresh (here
// after a move with repainting); then its class's brush erases it before WM_PAINT draws.
TEST_F(Window, PaintingAfreshErasesWithTheClassBrush) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PaintingProc;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = u"Eraser";
    RegisterClassW(&windowClass);
    // Stored in the fixture's handle, so TearDown destroys this window as well.
    window = CreateWindowExW(0, u"Eraser", u"E", 0, 40, 40, 300, 200, nullptr, nullptr, nullptr,
                             nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    LetFirstFrameOut();
    // Blackens the top left 10 by 10 corner outside WM_PAINT; cornerPixel then reads the point 2,
    // 2 inside it.
    const auto drawnOver = [this] {
        HDC surface = GetDC(window);
        RECT corner{0, 0, 10, 10};
        FillRect(surface, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window, surface);
    };
    const auto cornerPixel = [this] { return ShownPicture(window).pixelColor(2, 2); };

    drawnOver();
    // With no paint pending, this must leave the picture as it is.
    UpdateWindow(window);
    EXPECT_EQ(cornerPixel(), QColor(Qt::black)) << "nothing asked for a fresh paint";

    // Position and size are the same as at creation, so it is the final TRUE that asks for the
    // repaint.
    MoveWindow(window, 40, 40, 300, 200, TRUE);
    UpdateWindow(window);
    EXPECT_EQ(cornerPixel(), QColor(Qt::white));
}

} // namespace

// The window carries the program's icon in the sizes a window's icon is shown at, not one picture
// scaled up and down.
TEST(WindowIcon, ClassIconGivesTheWindowItsSizes) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(101));
    windowClass.lpszClassName = u"WithIcon";
    ASSERT_NE(windowClass.hIcon, nullptr);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"WithIcon", u"Title", 0, 0, 0, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    QList<QSize> sizes = WidgetForWindow(window)->windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    // The list of sizes could be right while the picture handed out is not, so one size is also
    // fetched.
    EXPECT_EQ(WidgetForWindow(window)->windowIcon().pixmap(48).size(), QSize(48, 48));
    DestroyWindow(window);
    // The number 102 names the menu used above, and asking for it as an icon gives null.
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(102)), nullptr);
}
