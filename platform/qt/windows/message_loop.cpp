// The message queue. Input that arrives while GetMessageW waits is queued, so that the loop can
// offer key presses to the accelerator table first; everything else goes straight to the window
// procedure, as a sent message does. WM_PAINT is made when nothing else is waiting.
#include "platform/windows/message_loop.h"
#include "platform/bars/accelerators.h"
#include "platform/qt/bars/ui_resources.h"
#include "platform/qt/windows/window_object.h"
#include "platform/system/resources.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

#include <deque>
#include <memory>
#include <vector>

namespace {

// The modifiers travel with the message, so that key state and accelerators are judged by what was
// held when it was queued, not when the loop takes it out.
struct QueuedMessage {
    MSG message;
    Qt::KeyboardModifiers modifiers;
};

std::deque<QueuedMessage> queue;
bool quitPosted = false;
int quitCode = 0;
bool waiting = false; // GetMessageW is inside the Qt event loop
// Belongs to the message being handled: GetMessageW sets it from the queue, DeliverInput for the
// length of one direct call.
Qt::KeyboardModifiers currentModifiers;

DWORD Now() {
    // Cut to the low 32 bits, so the count wraps about every 49.7 days.
    return static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch());
}

void FindWindowToPaint(HWND window, void* context) {
    HWND* found = static_cast<HWND*>(context);
    if (!*found && window->needsPaint) {
        *found = window;
    }
}

// The visitor keeps the first match, so of several windows to paint the one made earliest comes
// first.
HWND WindowWaitingForPaint() {
    HWND found = nullptr;
    ForEachTopLevelWindow(FindWindowToPaint, &found);
    return found;
}

// Other Qt modifiers, such as the keypad's, leave no bit and so do not spoil an accelerator match.
BYTE ModifierFlags(Qt::KeyboardModifiers modifiers) {
    BYTE flags = 0;
    if (modifiers & Qt::ControlModifier) {
        flags |= FCONTROL;
    }
    if (modifiers & Qt::AltModifier) {
        flags |= FALT;
    }
    if (modifiers & Qt::ShiftModifier) {
        flags |= FSHIFT;
    }
    return flags;
}

} // namespace

struct PlatformAccelTable {
    std::vector<ACCEL> entries;
};

LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window || !window->procedure) {
        return 0;
    }
    // The procedure may run a dialog's own loop; what arrives meanwhile is that loop's business.
    const bool wasWaiting = waiting;
    // While this is false, DeliverInput calls the procedure instead of queueing. The old value is
    // put back because this call may itself come from inside GetMessageW's wait.
    waiting = false;
    LRESULT result = window->procedure(window, message, wParam, lParam);
    waiting = wasWaiting;
    return result;
}

short GetKeyState(int virtualKey) {
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (virtualKey) {
    case VK_SHIFT: modifier = Qt::ShiftModifier; break;
    case VK_CONTROL: modifier = Qt::ControlModifier; break;
    case VK_MENU: modifier = Qt::AltModifier; break;
    default: return 0;
    }
    // The high bit means held and makes the short negative; any other key reads as 0.
    return (currentModifiers & modifier) ? static_cast<short>(0x8000) : 0;
}

bool MessageLoopIsWaiting() {
    return waiting;
}

void DeliverInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                  Qt::KeyboardModifiers modifiers) {
    if (waiting) {
        queue.push_back({MSG{window, message, wParam, lParam, Now(), {0, 0}}, modifiers});
        return;
    }
    // Saved and put back, so that input delivered inside another message's handling leaves that
    // message its own modifiers.
    const Qt::KeyboardModifiers before = currentModifiers;
    currentModifiers = modifiers;
    CallWindowProcedure(window, message, wParam, lParam);
    currentModifiers = before;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed, but DispatchMessageW drops such a message, so the loop itself must
    // look for it.
    if (window && !IsWindow(window)) {
        return FALSE;
    }
    queue.push_back({MSG{window, message, wParam, lParam, Now(), {0, 0}}, currentModifiers});
    return TRUE;
}

// Only leaves a note: GetMessageW hands out WM_QUIT once the queue is empty, so messages already
// posted are still handled.
void PostQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}

// Queued messages go first, then quit, then painting, and only then does it wait. The window and
// range filters are ignored.
BOOL GetMessageW(MSG* message, HWND, UINT, UINT) {
    if (!message || !QCoreApplication::instance()) {
        return -1;
    }
    for (;;) {
        if (!queue.empty()) {
            *message = queue.front().message;
            currentModifiers = queue.front().modifiers;
            queue.pop_front();
            return message->message == WM_QUIT ? 0 : 1;
        }
        if (quitPosted) {
            quitPosted = false;
            *message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, Now(), {0, 0}};
            return 0;
        }
        // The mark stays set until the message is dispatched; a loop that drops this WM_PAINT is
        // given it again.
        if (HWND window = WindowWaitingForPaint()) {
            *message = MSG{window, WM_PAINT, 0, 0, Now(), {0, 0}};
            return 1;
        }
        waiting = true;
        // Returns after some events were handled; these may have queued a message, posted a quit
        // or marked a window, so everything is looked at again.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        waiting = false;
    }
}

BOOL TranslateMessage(const MSG* message) {
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_F1 &&
        currentModifiers == Qt::NoModifier) {
        PostMessageW(message->hwnd, WM_HELP, 0, 0);
        return TRUE;
    }
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
    if (!message || !IsWindow(message->hwnd)) {
        return 0;
    }
    if (message->message == WM_PAINT) {
        // The window may have been painted since GetMessageW made the message. The mark is cleared
        // before the call, so that an invalidation during painting asks for another paint.
        if (!message->hwnd->needsPaint) {
            return 0;
        }
        message->hwnd->needsPaint = false;
    }
    return CallWindowProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

HACCEL LoadAcceleratorsW(HINSTANCE, const WCHAR* tableName) {
    if (!IS_INTRESOURCE(tableName)) {
        return nullptr;
    }
    auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(tableName));
    auto table = std::make_unique<PlatformAccelTable>();
    if (!ParseAcceleratorResource(ReadUiResource(QStringLiteral("accelerators_%1.txt").arg(id)),
                                  &table->entries)) {
        return nullptr;
    }
    // Tables live as long as the program, as a loaded resource does.
    static std::vector<std::unique_ptr<PlatformAccelTable>> loaded;
    // The vector may move its pointers as it grows, but not the tables, so handles given out
    // earlier stay good.
    loaded.push_back(std::move(table));
    return loaded.back().get();
}

BOOL TranslateAcceleratorW(HWND window, HACCEL table, MSG* message) {
    if (!table || !message || !IsWindow(window) ||
        (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    const BYTE held = ModifierFlags(currentModifiers);
    for (const ACCEL& entry : table->entries) {
        // The modifiers must match exactly: an entry for Ctrl+O does not fire on Ctrl+Shift+O. The
        // 1 in the high word of wParam marks the command as coming from an accelerator.
        if (entry.key == message->wParam && (entry.fVirt & (FCONTROL | FALT | FSHIFT)) == held) {
            CallWindowProcedure(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return TRUE;
        }
    }
    return FALSE;
}
