// Inside the Qt backend only: the vertical scroll bar of a window, drawn flat as the classic
// Windows one is (two arrow buttons, a plain track, a raised thumb) in a few solid fills. The
// style's bar paints gradients, which Qt's raster engine splits across its thread pool; this one
// keeps the frame on the program's one thread. It is still a QScrollBar, so its mouse and keys,
// and what screen readers read of it (value, range, page), are Qt's own.
#pragma once

#include <QScrollBar>

class FlatScrollBar : public QScrollBar {
  public:
    explicit FlatScrollBar(QWidget* parent);

    // The window's range as SetScrollInfo gives it: positions from `minimum` to `maximum` less
    // a page. The bar repaints only when what it shows changes.
    int page = 0;
    int minimum = 0;
    int maximum = 100; // a new window's bar, until the window sets its own range

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
