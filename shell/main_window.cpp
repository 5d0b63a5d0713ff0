#include "shell/main_window.h"
#include "about/about_dialog.h"
#include "calendar/this_week.h"
#include "platform/bars/accelerators.h"
#include "platform/bars/toolbar.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/system/resources.h"
#include "platform/system/system_info.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"
#include "product/product_info.h"
#include "shell/commands.h"
#include "shell/index_bitmaps.h"
#include "shell/key_map.h"
#include "shell/menu_check.h"
#include "shell/night_colours.h"
#include "shell/passage_selection.h"
#include "shell/program_options.h"
#include "shell/read_aloud.h"
#include "shell/schedule_menu.h"
#include "shell/settings.h"
#include "shell/toolbar.h"
#include "shell/view_input.h"
#include "shell/window_placement.h"
#include "state/alloc_or_abort.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"
#include "state/colour_scheme.h"
#include "state/settings_store.h"
#include "view/main_view.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

#include <cstring>

namespace {

constexpr const WCHAR* MainName = u"Lumera"; // class and title; a later start looks for both
constexpr WORD IconResource = 101;
constexpr WORD MenuResource = 102;
constexpr WORD AcceleratorResource = 3;
constexpr DWORD MainStyle = WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Once the session ends, no one is left to answer a message box.
bool sessionEnding = false;

bool SystemIsRefused() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version.dwPlatformId < VER_PLATFORM_WIN32_NT;
}

HWND TopOfParentChain(HWND window) {
    // A chain longer than any real one means something is wrong; stop there.
    for (int depth = 0; window && depth < 64; ++depth) {
        HWND parent = GetParent(window);
        if (!parent) {
            break;
        }
        window = parent;
    }
    return window;
}

// A reader looking at the running window gets this week's article; one looking at one of its
// dialogs is left alone; otherwise the running window comes to the front, turned to this week's
// article when the start asked for it.
bool HandOverToRunningInstance(bool thisWeek) {
    HWND running = FindWindowW(MainName, MainName);
    if (!running) {
        return false;
    }
    HWND foreground = GetForegroundWindow();
    const bool dialogInFront = running != foreground && running == TopOfParentChain(foreground);
    if (running == foreground || (thisWeek && !dialogInFront)) {
        SendMessageW(running, WM_COMMAND, CommandThisWeek, 0);
    }
    if (running != TopOfParentChain(foreground)) {
        SetForegroundWindow(running);
    }
    return true;
}

DWORD MainWindowStyle() {
    bool scrollBar = AppSettings.Flags & (ScrollBarShown | ScrollBarLeft);
    return MainStyle | (scrollBar ? WS_VSCROLL : 0);
}

DWORD MainWindowExStyle() {
    return WS_EX_WINDOWEDGE | ((AppSettings.Flags & ScrollBarLeft) ? WS_EX_LEFTSCROLLBAR : 0);
}

LRESULT OnCreate(HWND window) {
    if (!UpdateCheckOffered) {
        LeaveOutUpdateCheck(window);
    }
    CreateToolbar(window);
    ShowScreenColours(window);
    UpdateBookmarkCheck(window);
    ShowReadAloudAvailability(window);
    UpdateScheduleCheck(window);
    return 0;
}

LRESULT OnSize(HWND window, LPARAM size) {
    OnViewSize(window, LOWORD(size), HIWORD(size));
    return 0;
}

// The window went to a screen of another resolution: the toolbar's images and the article's fonts
// are made for it, and the window takes the place the system suggests, where the article is laid
// out again.
LRESULT OnDpiChanged(HWND window, LPARAM suggested) {
    FitToolbarImages(AppSettings.Toolbar);
    if (AppSettings.View) {
        ZoomReaderView(AppSettings.View, AppSettings.View->Font);
    }
    const RECT& place = *reinterpret_cast<const RECT*>(suggested);
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    return 0;
}

LRESULT OnDestroy(HWND window) {
    StopReading(window);
    if (AppSettings.View) {
        ReleaseDC(window, AppSettings.View->Surface);
    }
    if (AppSettings.Toolbar) {
        DestroyWindow(AppSettings.Toolbar);
        AppSettings.Toolbar = nullptr;
    }
    // The placement and the settings are stored together, so that a stop in the middle cannot
    // leave one run's window with another run's article.
    BeginSavingSettings();
    SaveWindowPlacement(window);
    SaveAndQuit();
    EndSavingSettings(!sessionEnding);
    return 0;
}

// Light on dark, the window's picture is erased first: what the platform clears is white.
// A window painted afresh is erased in the reader's background colour, not the class's white.
LRESULT OnEraseBackground(HWND window, WPARAM surface) {
    PaintWindow(reinterpret_cast<HDC>(surface), window, PaintErase);
    return 1;
}

LRESULT OnPaint(HWND window, WPARAM surface) {
    PaintWindow(reinterpret_cast<HDC>(surface), window,
                ScreenColours().Dark ? PaintAfresh : PaintOnly);
    return 0;
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (DispatchCommand(window, LOWORD(wParam))) {
        return 0;
    }
    return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

// The session is ending (or the process was asked to stop): close the way the reader would,
// so that nothing of this run is lost.
LRESULT OnEndSession(HWND window, WPARAM ending) {
    if (ending) {
        sessionEnding = true;
        DestroyWindow(window);
    }
    return 0;
}

int RunMessageLoop() {
    HACCEL accelerators =
        LoadAcceleratorsW(AppSettings.Instance, MAKEINTRESOURCEW(AcceleratorResource));
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!TranslateAcceleratorW(message.hwnd, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int showCommand) {
    std::memset(&AppSettings, 0, sizeof AppSettings);
    AppSettings.Instance = instance;
    if (SystemIsRefused()) {
        MessageBoxA(
            nullptr,
            "This Application does NOT run on:\n\n\tWINDOWS 95\n\tWINDOWS 98\n\tWINDOWS ME\n",
            "Orvanta", MB_ICONERROR);
        return -1;
    }
    AppSettings.SurroundingGutter =
        ReadRegistryNumber(MakerKeyPath, u"SurroundingGutter", DefaultGutter);
    if (!CreateMainWindow(showCommand, AsksForThisWeek(commandLine))) {
        return 0;
    }
    return RunMessageLoop();
}

HWND CreateMainWindow(int showCommand, bool thisWeek) {
    if (HandOverToRunningInstance(thisWeek)) {
        return nullptr;
    }
    InitCommonControls();
    LoadSettings();
    SetOutOfMemoryShutdown(SaveAndQuit);
    SetCurrentArticle(0, thisWeek);
    RegisterMainClass(AppSettings.Instance, MainName);
    HWND window = CreateWindowExW(MainWindowExStyle(), MainName, MainName, MainWindowStyle(),
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  nullptr, nullptr, AppSettings.Instance, nullptr);
    if (!window) {
        return nullptr;
    }
    RestoreWindowPlacement(window, showCommand);
    UpdateWindow(window);
    return window;
}

void RegisterMainClass(HINSTANCE instance, const WCHAR* className) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = MAKEINTRESOURCEW(MenuResource);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_DESTROY: return OnDestroy(window);
    case WM_SIZE: return OnSize(window, lParam);
    case WM_DPICHANGED: return OnDpiChanged(window, lParam);
    case WM_ERASEBKGND: return OnEraseBackground(window, wParam);
    case WM_PAINT: return OnPaint(window, wParam);
    case WM_KEYDOWN: return HandleViewKey(window, wParam);
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    case WM_VSCROLL: return OnVerticalScroll(window, wParam, lParam);
    case WM_LBUTTONDOWN: return OnLeftButtonDown(window, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, wParam, lParam);
    case WM_LBUTTONUP: return OnLeftButtonUp(window, lParam);
    case WM_LBUTTONDBLCLK: return OnLeftButtonDoubleClick(window, lParam);
    case WM_MOUSEWHEEL: return OnMouseWheel(window, wParam);
    case WM_ENDSESSION: return OnEndSession(window, wParam);
    case WM_HELP: ShowAboutDialog(window); return 0;
    case WM_SPEECHEVENTS: return OnSpeechEvents(window);
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void SaveAndQuit() {
    BeginSavingSettings();
    DeleteIndexBitmaps();
    SaveSettings();
    if (AppSettings.View) {
        DestroyReaderView(AppSettings.View, true); // after the settings, which read its position
        AppSettings.View = nullptr;
    }
    SaveBookmarks();
    FreeBookmarks();
    EndSavingSettings(!sessionEnding);
    PostQuitMessage(0);
}
