// Windows, window classes and procedures, and the window calls the program's logic makes.
#pragma once

#include "platform/system/types.h"

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Messages a window procedure receives.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr WPARAM SIZE_RESTORED = 0; // WM_SIZE: neither minimized nor maximized
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014; // wParam: the surface to erase; nonzero when erased
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203; // only to a window whose class has CS_DBLCLKS
constexpr UINT WM_MOUSEWHEEL = 0x020A;
// The window is now on a screen of another resolution: the low word of wParam is the new dots per
// inch, lParam a RECT of the size and place the system suggests for it there. Windows only.
constexpr UINT WM_DPICHANGED = 0x02E0;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr int WHEEL_DELTA = 120;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_LEFTSCROLLBAR = 0x00004000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008; // the second press of a double-click is WM_LBUTTONDBLCLK

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const WCHAR* lpszMenuName; // a menu resource, usually MAKEINTRESOURCEW(id)
    const WCHAR* lpszClassName;
};

// What WM_CREATE's lParam points to.
struct CREATESTRUCTW {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    const WCHAR* lpszName;
    const WCHAR* lpszClass;
    DWORD dwExStyle;
};

ATOM RegisterClassW(const WNDCLASSW* windowClass); // 0 when the name is taken or missing

// Creates a window of a registered class. A window without WS_CHILD is a top-level window with
// the class menu (or `menu`), and a vertical scroll bar when WS_VSCROLL is set. WM_CREATE and
// then WM_SIZE reach the procedure before this returns; a WM_CREATE result of -1 fails it.
HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* createParams);
BOOL DestroyWindow(HWND window); // WM_DESTROY, then the window is gone
BOOL IsWindow(HWND window);

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure and gives its result. For a window of another process (found with
// FindWindowW) only WM_COMMAND with lParam 0 crosses over; the call waits until it was handled.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

BOOL ShowWindow(HWND window, int showCommand); // whether it was visible before
BOOL UpdateWindow(HWND window);                // paints now when anything is waiting to be painted

// Moves the picture of the client area inside `scroll` by dx, dy, keeping to `clip` (either, when
// none, the whole client area), without painting anything: the part the move uncovers keeps what
// was there for the caller to draw. With SW_INVALIDATE Windows also asks the window to paint that
// part, and any part it could not move because it was covered; Qt keeps the whole picture, so it
// asks for nothing. No region is handed back (`update` must be none); `updateRect`, when given,
// gets the uncovered part's bounds. 0 for a window without a client area, or one that is
// painting right now; otherwise nonzero.
constexpr UINT SW_INVALIDATE = 0x0002;
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   RECT* updateRect, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND window, RECT* rect); // screen coordinates
BOOL GetClientRect(HWND window, RECT* rect); // 0, 0, client width, client height

constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT length; // 44
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition; // counted from the top-left corner of the work area
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);

// Not one call of the system's but a few: shows a top-level window over the whole of its screen
// without its frame (fullScreen TRUE), or gives it back as it was before, normal or maximized, at
// its place. While it is full screen, GetWindowRect and GetWindowPlacement give the window it
// comes back to, so that a placement stored meanwhile is the normal one.
BOOL SetWindowFullScreen(HWND window, BOOL fullScreen);

HWND GetParent(HWND window); // the parent, or for a top-level window its owner
// The top-level window of this user whose class and title match, in this process or in the
// running instance of another process. When none is found anywhere, this process becomes the one
// that later processes find.
HWND FindWindowW(const WCHAR* className, const WCHAR* title);
HWND GetForegroundWindow();

// The window that gets the mouse's messages while a button is held, wherever the pointer goes;
// SetCapture gives the one that had it before.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
BOOL SetForegroundWindow(HWND window);

constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

int GetSystemMetrics(int index); // 0 for a metric this platform does not have
