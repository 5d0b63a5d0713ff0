// Inside the platform layer only: the Qt widgets a window is made of. A top-level window is a
// frame holding its menu bar, its client area and, with WS_VSCROLL, a vertical scroll bar; a child
// window is a client area inside its parent's.
#pragma once

#include "platform/system/types.h"

#include <QMenuBar>
#include <QWidget>

class QScrollBar;

class ClientArea : public QWidget {
  public:
    ClientArea(HWND window, QWidget* parent);
    HWND window() const { return window_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab is a key like any other, except in a dialog, where it moves between the controls.
    bool focusNextPrevChild(bool next) override;

  private:
    void DeliverMouse(QMouseEvent* event, UINT message);
    HWND window_;
};

class FrameWindow : public QWidget {
  public:
    explicit FrameWindow(HWND window);
    HWND window() const { return window_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    HWND window_;
};

// A top-level window's menu bar. Leaving its keyboard navigation (Escape, or Alt on its own)
// hands the keyboard back to the client area: Qt gives it back only to the widget it remembers
// taking it from, and it forgets that widget when a second menu was opened from the keyboard
// (Alt+F, Escape, Alt+G, Escape, Escape), leaving the keys with a bar that no longer wants them.
class MenuBar : public QMenuBar {
  public:
    MenuBar(HWND window, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void GiveKeyboardBack();
    HWND window_;
};

// The custom event that asks a client area to have its window painted.
constexpr int PaintRequestEventType = 1000 + 0x0F;

// Told after each paint of a client area, which is when what it shows may have changed. The
// accessibility support sets it when it installs itself: the window code knows nothing else of it.
void SetClientPaintedHook(void (*painted)(HWND window));

// Builds the parts of a top-level window: menu bar, client area, scroll bar on the side the
// extended style asks for.
void BuildFrame(HWND window);
void ConnectScrollBar(HWND window, QScrollBar* bar);
// WM_SIZE when the client area's size differs from the one the window was last told. Qt delivers
// the resize of a hidden widget only when it is shown; moving a window tells it at once.
void TellClientSize(HWND window);
