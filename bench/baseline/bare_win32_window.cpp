// A bare Win32 window, built by the same compiler as the Windows reader and as large as its first
// window (three quarters of the work area), that paints itself white once, reports as the reader
// does ("first-paint 0" on standard error: the benchmark takes the moment the line arrives) and
// quits. Nothing of the program.
//
// Built a second time with BARE_WITH_CONTROLS (bare_win32_controls) it also has what the reader's
// window takes from the system: the reader's resources (the manifest asking for common controls 6,
// the menu bar, the icon), a vertical scroll bar and a toolbar of seven buttons with tooltips cut
// from the reader's toolbar strip. What it costs over the bare window is what Wine charges any
// program with those controls, before the reader does anything of its own.
#include <windows.h>
#ifdef BARE_WITH_CONTROLS
#include <commctrl.h>
#endif

#include <cstdio>

namespace {

#ifdef BARE_WITH_CONTROLS
constexpr WORD ReaderIcon = 101;
constexpr WORD ReaderMenu = 102;
constexpr WORD ReaderToolbarStrip = 114;
constexpr DWORD BareStyle = WS_OVERLAPPEDWINDOW | WS_VSCROLL;

void CreateButtons(HWND window) {
    TBBUTTON buttons[7]{};
    for (int i = 0; i < 7; ++i) {
        buttons[i].iBitmap = i;
        buttons[i].idCommand = 100 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = TBSTYLE_BUTTON;
        buttons[i].iString = reinterpret_cast<INT_PTR>(L"Button");
    }
    CreateToolbarEx(window, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 1, 7,
                    GetModuleHandleW(nullptr), ReaderToolbarStrip, buttons, 7, 16, 16, 16, 16,
                    sizeof(TBBUTTON));
}
#else
constexpr DWORD BareStyle = WS_OVERLAPPEDWINDOW;
#endif

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
#ifdef BARE_WITH_CONTROLS
    case WM_CREATE: CreateButtons(window); return 0;
#endif
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC surface = BeginPaint(window, &paint);
        FillRect(surface, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(window, &paint);
        GdiFlush();
        std::fprintf(stderr, "first-paint 0\n");
        std::fflush(stderr);
        PostQuitMessage(0);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = L"BareWindow";
#ifdef BARE_WITH_CONTROLS
    InitCommonControls();
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ReaderIcon));
    windowClass.lpszMenuName = MAKEINTRESOURCEW(ReaderMenu);
#endif
    RegisterClassW(&windowClass);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND window =
        CreateWindowExW(0, L"BareWindow", L"Bare", BareStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        (work.right - work.left) * 3 / 4, (work.bottom - work.top) * 3 / 4, nullptr,
                        nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
