// Where windows are and how they are shown. Positions of a top-level window are those of its own
// area without the decorations the desktop adds around it (title bar, border), so that a stored
// position put back with MoveWindow lands exactly where it was read.
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>

namespace {

// The frame a maximized window keeps just outside the work area.
constexpr int FrameThickness = 4;

// Falls back to the primary screen, and to an empty rectangle when there is no screen at all.
QRect WorkArea(const QWidget* widget) {
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

RECT ToRect(const QRect& r) {
    // A RECT's right and bottom lie one past the last pixel, while QRect::right() is the last
    // pixel itself. Left 10 and width 100 give 110, not 109.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool IsTopLevel(HWND window) {
    return !(window->style & WS_CHILD);
}

// Null for a stale, remote or widgetless window, so callers need only this one check.
QWidget* LocalWidget(HWND window) {
    return IsWindow(window) && !window->remote ? window->widget.data() : nullptr;
}

} // namespace

BOOL ShowWindow(HWND window, int showCommand) {
    QWidget* widget = LocalWidget(window);
    if (!widget) {
        return FALSE;
    }
    const bool wasVisible = widget->isVisible();
    switch (showCommand) {
    case SW_HIDE: widget->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget->showMaximized(); break;
    case SW_SHOW:
    case SW_SHOWNA:
        // Asks whether the widget itself was hidden, not whether it can be seen: a child in a
        // hidden parent, or a minimized window, is left as it is.
        if (widget->isHidden()) {
            widget->show();
        }
        break;
    default: // SW_SHOWNORMAL, SW_RESTORE, SW_SHOWDEFAULT and anything unknown
        // SW_SHOWNOACTIVATE ends here too; only the test below keeps it from activating the
        // window.
        widget->showNormal();
        break;
    }
    if (widget->isVisible() && IsTopLevel(window) && showCommand != SW_SHOWNA &&
        showCommand != SW_SHOWNOACTIVATE && showCommand != SW_SHOWMINNOACTIVE) {
        widget->activateWindow();
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window) {
    if (!IsWindow(window) || window->remote) {
        return FALSE;
    }
    if (window->needsPaint) {
        // Cleared before the call, so that the message loop does not paint the same thing again
        // and an invalidation made while painting still counts.
        window->needsPaint = false;
        CallWindowProcedure(window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    QWidget* widget = LocalWidget(window);
    if (!widget) {
        return FALSE;
    }
    // Zero and negative sizes become 1, so the widget is never given an empty geometry.
    widget->setGeometry(x, y, std::max(width, 1), std::max(height, 1));
    if (widget->layout()) {
        // Laid out at once, so that the client area has its new size by the time TellClientSize
        // runs.
        widget->layout()->activate();
    }
    TellClientSize(window);
    if (repaint) {
        InvalidateWholeClient(window);
    }
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    QWidget* widget = LocalWidget(window);
    if (!widget || !rect) {
        return FALSE;
    }
    // A child's place is given in screen coordinates. A full-screen window reports the place it
    // had before, or, if it was maximized, the work area with the frame around it: 0, 0, 1920,
    // 1040 becomes -4, -4, 1924, 1044.
    if (!IsTopLevel(window)) {
        *rect = ToRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    } else if (window->fullScreen && !window->maximizedBeforeFullScreen) {
        *rect = ToRect(window->geometryBeforeFullScreen);
    } else if ((widget->windowState() & Qt::WindowMaximized) || window->fullScreen) {
        *rect = ToRect(WorkArea(widget).adjusted(-FrameThickness, -FrameThickness, FrameThickness,
                                                 FrameThickness));
    } else {
        *rect = ToRect(widget->geometry());
    }
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    QWidget* widget = LocalWidget(window);
    if (!widget || !rect) {
        return FALSE;
    }
    // The origin is 0, 0, so right and bottom are the width and height. A window without a client
    // area answers for its whole widget.
    QWidget* client = window->client ? static_cast<QWidget*>(window->client.data()) : widget;
    *rect = RECT{0, 0, client->width(), client->height()};
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    QWidget* widget = LocalWidget(window);
    if (!widget || !placement || !IsTopLevel(window)) {
        return FALSE;
    }
    const Qt::WindowStates state = widget->windowState();
    QRect normal = window->fullScreen ? window->geometryBeforeFullScreen : widget->normalGeometry();
    // Qt may have no normal geometry for the widget; its present one then stands in.
    if (!normal.isValid()) {
        normal = widget->geometry();
    }
    const QPoint origin = WorkArea(widget).topLeft();
    placement->flags =
        (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? WPF_RESTORETOMAXIMIZED : 0;
    // Minimized is asked first, because Qt keeps the maximized flag beside it; the flag above then
    // records that restoring leads back to maximized.
    if (state & Qt::WindowMinimized) {
        placement->showCmd = SW_SHOWMINIMIZED;
    } else if (window->fullScreen ? window->maximizedBeforeFullScreen
                                  : (state & Qt::WindowMaximized) != 0) {
        placement->showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement->showCmd = SW_SHOWNORMAL;
    }
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // Counted from the work area's corner, not the screen's: with a 30 pixel panel on top, a
    // window at y 130 is stored as 100. Whoever puts it back with MoveWindow must add the corner
    // again.
    placement->rcNormalPosition = ToRect(normal.translated(-origin));
    return TRUE;
}

BOOL SetWindowFullScreen(HWND window, BOOL fullScreen) {
    QWidget* widget = LocalWidget(window);
    if (!widget || !IsTopLevel(window)) {
        return FALSE;
    }
    if (fullScreen && !window->fullScreen) {
        // State and place are noted before showFullScreen, which changes both. GetWindowRect and
        // GetWindowPlacement answer from these notes while the window is full screen.
        window->maximizedBeforeFullScreen = (widget->windowState() & Qt::WindowMaximized) != 0;
        window->geometryBeforeFullScreen =
            window->maximizedBeforeFullScreen ? widget->normalGeometry() : widget->geometry();
        window->fullScreen = true;
        widget->showFullScreen();
        // Without a window manager nobody acts on the request; the place is the screen all the
        // same.
        if (QScreen* screen = widget->screen()) {
            widget->setGeometry(screen->geometry());
        }
    } else if (!fullScreen && window->fullScreen) {
        window->fullScreen = false;
        if (window->maximizedBeforeFullScreen) {
            widget->showMaximized();
        } else {
            widget->showNormal();
            // Put back by hand after showNormal, since the setGeometry on entering gave the widget
            // the screen's size. Asking for the state the window is already in changes nothing and
            // still returns TRUE.
            widget->setGeometry(window->geometryBeforeFullScreen);
        }
    }
    return TRUE;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXFRAME:
    case SM_CYFRAME: return FrameThickness;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXVSCROLL:
        // Only a QApplication has a widget style to ask; under any other application object the
        // width is 16.
        return qobject_cast<QApplication*>(QCoreApplication::instance())
                   ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                   : 16;
    default: return 0;
    }
}
