#include "platform/qt/windows/window_widgets.h"
#include "platform/bars/scroll_bar.h"
#include "platform/qt/bars/flat_scroll_bar.h"
#include "platform/qt/bars/menu_object.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/first_paint.h"
#include "platform/windows/virtual_keys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

WORD VirtualKeyFor(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<WORD>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<WORD>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    }
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS; // plus is the shifted = on most keyboards
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

WORD ScrollRequestFor(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_ENDSCROLL;
    }
}

// The bar moves only where the window puts it (SetScrollInfo), as a window's own scroll bar does.
void SendScrollRequest(HWND window, QScrollBar* bar, WORD request, int position) {
    if (window->destroyed) {
        return;
    }
    SendMessageW(window, WM_VSCROLL, MAKEWPARAM(request, position), 0);
    if (bar) {
        QSignalBlocker blocker(bar);
        bar->setSliderPosition(bar->value());
    }
}

void (*clientPainted)(HWND window) = nullptr;

// The MK_ flags of the keys held, as a mouse message's wParam carries them.
int MouseKeyFlags(Qt::KeyboardModifiers modifiers) {
    return static_cast<int>(((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                            ((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0));
}

} // namespace

ClientArea::ClientArea(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TieWidgetToWindow(this, window);
}

bool ClientArea::event(QEvent* event) {
    if (event->type() == PaintRequestEventType) {
        // Inside a dialog's or a message box's own loop nobody asks for messages, so the window
        // is painted straight away; otherwise the message loop hands out WM_PAINT when idle.
        if (window_->needsPaint && !window_->destroyed && !MessageLoopIsWaiting()) {
            window_->needsPaint = false;
            CallWindowProcedure(window_, WM_PAINT, 0, 0);
        }
        return true;
    }
    return QWidget::event(event);
}

bool ClientArea::focusNextPrevChild(bool next) {
    return window_->dialog ? QWidget::focusNextPrevChild(next) : false;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintClientArea(window_, painter, event->region());
    painter.end();
    NoteClientAreaShown(window_);
    if (clientPainted) {
        clientPainted(window_);
    }
}

void ClientArea::showEvent(QShowEvent*) {
    window_->pictureKept = false;
}

void ClientArea::resizeEvent(QResizeEvent*) {
    window_->pictureKept = false;
    TellClientSize(window_);
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    WORD key = VirtualKeyFor(event);
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    UINT message = (event->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    // A key message's lParam: one press, and with a repeat the bit saying the key was already down.
    constexpr LPARAM OnePress = 1;
    constexpr LPARAM WasDown = LPARAM{1} << 30;
    LPARAM flags = OnePress | (event->isAutoRepeat() ? WasDown : 0);
    DeliverInput(window_, message, key, flags, event->modifiers());
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        DeliverMouse(event, WM_LBUTTONDOWN);
    }
}

// While the button is held the widget keeps getting the moves, outside it too, as a captured
// window does.
void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        DeliverMouse(event, WM_MOUSEMOVE);
    }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        DeliverMouse(event, WM_LBUTTONUP);
    }
}

// Without CS_DBLCLKS the second press is a press like the first.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        DeliverMouse(event, (window_->classStyle & CS_DBLCLKS) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    }
}

void ClientArea::DeliverMouse(QMouseEvent* event, UINT message) {
    const QPoint at = event->position().toPoint();
    const WPARAM keys = ((event->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0) |
                        static_cast<WPARAM>(MouseKeyFlags(event->modifiers()));
    DeliverInput(window_, message, keys, MAKELPARAM(at.x(), at.y()), event->modifiers());
}

void ClientArea::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels and touchpads report parts of a notch; whole notches are passed on so
    // that every turn of the wheel ends up scrolling.
    window_->wheelRemainder += event->angleDelta().y();
    int notches = window_->wheelRemainder / WHEEL_DELTA;
    if (notches == 0) {
        return;
    }
    window_->wheelRemainder -= notches * WHEEL_DELTA;
    QPoint at = mapToGlobal(event->position().toPoint());
    DeliverInput(window_, WM_MOUSEWHEEL,
                 MAKEWPARAM(MouseKeyFlags(event->modifiers()), notches * WHEEL_DELTA),
                 MAKELPARAM(at.x(), at.y()), event->modifiers());
}

MenuBar::MenuBar(HWND window, QWidget* parent) : QMenuBar(parent), window_(window) {}

void MenuBar::keyPressEvent(QKeyEvent* event) {
    QMenuBar::keyPressEvent(event);
    GiveKeyboardBack();
}

void MenuBar::keyReleaseEvent(QKeyEvent* event) {
    QMenuBar::keyReleaseEvent(event);
    GiveKeyboardBack();
}

// A bar with no highlighted menu is no longer being used from the keyboard.
void MenuBar::GiveKeyboardBack() {
    if (hasFocus() && !activeAction() && window_->client) {
        window_->client->setFocus(Qt::MenuBarFocusReason);
    }
}

FrameWindow::FrameWindow(HWND window) : QWidget(nullptr), window_(window) {
    TieWidgetToWindow(this, window);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    // The window procedure decides: its default destroys the window.
    event->ignore();
    if (!window_->destroyed) {
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void SetClientPaintedHook(void (*painted)(HWND window)) {
    clientPainted = painted;
}

void BuildFrame(HWND window) {
    auto* frame = new FrameWindow(window);
    window->widget = frame;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (window->menu) {
        auto* bar = new MenuBar(window, frame);
        FillMenuBar(window, window->menu, bar);
        column->setMenuBar(bar);
    }
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row);
    window->client = new ClientArea(window, frame);
    row->addWidget(window->client, 1);
    // A dialog's bar is there from the start, hidden until the dialog gives it a range.
    if ((window->style & WS_VSCROLL) || window->dialog) {
        auto* bar = new FlatScrollBar(frame);
        bar->setVisible((window->style & WS_VSCROLL) != 0);
        window->vScroll = bar;
        row->insertWidget((window->exStyle & WS_EX_LEFTSCROLLBAR) ? 0 : 1, bar);
        ConnectScrollBar(window, bar);
    }
    window->client->setFocus();
}

void ConnectScrollBar(HWND window, QScrollBar* bar) {
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [window, bar](int action) {
        WORD request = ScrollRequestFor(action);
        if (request != SB_ENDSCROLL) {
            SendScrollRequest(window, bar, request, bar->sliderPosition());
        }
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [window, bar] {
        SendScrollRequest(window, bar, SB_THUMBPOSITION, bar->sliderPosition());
        SendScrollRequest(window, nullptr, SB_ENDSCROLL, 0);
    });
}

void TellClientSize(HWND window) {
    ClientArea* client = window->client;
    if (!client || window->creating || window->destroyed) {
        return;
    }
    if (client->width() != window->lastClientWidth ||
        client->height() != window->lastClientHeight) {
        window->lastClientWidth = client->width();
        window->lastClientHeight = client->height();
        CallWindowProcedure(window, WM_SIZE, 0, MAKELPARAM(client->width(), client->height()));
    }
}
