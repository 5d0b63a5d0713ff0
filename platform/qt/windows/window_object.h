// Inside the platform layer only: what stands behind a window handle.
#pragma once

#include "platform/system/types.h"
#include "platform/windows/window.h"

#include "platform/qt/windows/window_drawing.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <string>
#include <vector>

class FlatScrollBar;
class ClientArea;
class FrameWindow;
struct DialogState;

struct PlatformWindow {
    quint32 id = 0; // this process's number for the window, as other processes know it
    std::u16string className;
    std::u16string title;
    WNDPROC procedure = nullptr;
    UINT classStyle = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr; // parent of a child window, owner of a top-level one
    HMENU menu = nullptr;
    QPointer<QWidget> widget;        // the window itself: frame of a top-level window, or the child
    QPointer<ClientArea> client;     // where WM_PAINT, keys and the mouse happen
    QPointer<FlatScrollBar> vScroll; // WS_VSCROLL only
    QPainter* painter = nullptr;     // the client area's, while it paints
    std::vector<WindowDrawing> waitingDrawings; // drawn since the client area last painted
    QRegion waitingArea;                        // what they cover
    bool pictureKept = false;                   // Qt still holds what was drawn, at pictureRatio
    qreal pictureRatio = 0;
    bool needsPaint = false;
    bool needsErase = false;       // BeginPaint sends WM_ERASEBKGND first
    HBRUSH background = nullptr;   // the class's background brush
    bool drawnByProcedure = false; // something the procedure drew is on its way to the screen
    bool destroyed = false;
    bool creating = false;
    bool destroying = false; // WM_DESTROY is being handled
    int lastClientWidth = -1;
    int lastClientHeight = -1;
    int wheelRemainder = 0;
    bool fullScreen = false; // SetWindowFullScreen's, with the window it gives back
    bool maximizedBeforeFullScreen = false;
    QRect geometryBeforeFullScreen;
    DialogState* dialog = nullptr; // a dialog's own state, while it runs
    int controlId = 0;             // a dialog control's id
    // A window of the running instance in another process, found by FindWindowW.
    bool remote = false;
    quint32 remoteId = 0;
    quint32 remoteParentId = 0;
};

// What SendMessageW and GetParent do with a remote window. The single-instance link sets them
// when it makes one; no remote window exists before.
struct RemoteWindowHooks {
    LRESULT (*send)(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
    HWND (*parent)(HWND window) = nullptr;
};
void SetRemoteWindowHooks(const RemoteWindowHooks& hooks);

void TieWidgetToWindow(QWidget* widget, HWND window);
HWND WindowForWidget(const QWidget* widget); // the window a widget stands for, or none
// A new window object with its process-wide id, kept until the program ends. The caller fills in
// the rest and builds its widgets.
HWND NewWindowObject();
LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InvalidateWholeClient(HWND window);
// Key presses, clicks, wheel turns and menu commands: queued while the message loop waits for
// them, so that accelerators see them; handed straight to the window otherwise.
void DeliverInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                  Qt::KeyboardModifiers modifiers);
bool MessageLoopIsWaiting();
HWND LocalWindowWithId(quint32 id);
// Once per process, with the first top-level window: session end and SIGTERM, SIGHUP or SIGINT
// become WM_ENDSESSION for every top-level window.
void StartWatchingForSessionEnd();
// From the first of them on: modal dialogs and message boxes no longer open.
bool SessionIsEnding();
// Every running dialog ends as if cancelled; its loop returns once the loops inside it have.
void EndEveryDialog();
// Every top-level window of this process that still exists, oldest first.
void ForEachTopLevelWindow(void (*visit)(HWND window, void* context), void* context);
