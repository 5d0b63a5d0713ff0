#include "platform/qt/bars/flat_scroll_bar.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// A raised button's edge: light above and left, dark inside it below and right, shadow outside.
void DrawRaisedEdge(QPainter& painter, const QRect& box, const QPalette& palette) {
    painter.fillRect(box, palette.color(QPalette::Button));
    if (box.width() < 2 || box.height() < 2) {
        return;
    }
    painter.fillRect(box.left(), box.top(), box.width(), 1, palette.color(QPalette::Light));
    painter.fillRect(box.left(), box.top(), 1, box.height(), palette.color(QPalette::Light));
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, palette.color(QPalette::Shadow));
    painter.fillRect(box.right(), box.top(), 1, box.height(), palette.color(QPalette::Shadow));
    if (box.width() > 3 && box.height() > 3) {
        painter.fillRect(box.left() + 1, box.bottom() - 1, box.width() - 2, 1,
                         palette.color(QPalette::Dark));
        painter.fillRect(box.right() - 1, box.top() + 1, 1, box.height() - 2,
                         palette.color(QPalette::Dark));
    }
}

// A solid triangle pointing up or down, one row of pixels at a time so that nothing is blended.
void DrawArrow(QPainter& painter, const QRect& box, bool up, bool pressed, const QColor& colour) {
    const int half = std::max(1, std::min(box.width(), box.height()) / 4);
    const int centreX = box.center().x() + (pressed ? 1 : 0);
    const int top = box.center().y() - half / 2 + (pressed ? 1 : 0);
    for (int row = 0; row < half; ++row) {
        const int reach = up ? row : half - 1 - row;
        painter.fillRect(centreX - reach, top + row, 2 * reach + 1, 1, colour);
    }
}

} // namespace

FlatScrollBar::FlatScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setRange(0, 100);
    setPageStep(1);
}

// Nothing the pointer merely passes over changes the classic bar, so hovering repaints nothing.
bool FlatScrollBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: return QWidget::event(event);
    default: return QScrollBar::event(event);
    }
}

// The parts lie where the style's hit tests find them, so the mouse acts on what is drawn.
void FlatScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle* look = style();
    auto part = [&](QStyle::SubControl control) {
        return look->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    const QPalette& colours = palette();
    const bool enabled = isEnabled() && maximum > minimum;
    const QColor arrow =
        colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Midlight));
    const bool pressedUp = option.activeSubControls & QStyle::SC_ScrollBarSubLine &&
                           (option.state & QStyle::State_Sunken);
    const bool pressedDown = option.activeSubControls & QStyle::SC_ScrollBarAddLine &&
                             (option.state & QStyle::State_Sunken);
    const QRect up = part(QStyle::SC_ScrollBarSubLine);
    const QRect down = part(QStyle::SC_ScrollBarAddLine);
    DrawRaisedEdge(painter, up, colours);
    DrawRaisedEdge(painter, down, colours);
    DrawArrow(painter, up, true, pressedUp, arrow);
    DrawArrow(painter, down, false, pressedDown, arrow);
    if (enabled) {
        DrawRaisedEdge(painter, part(QStyle::SC_ScrollBarSlider), colours);
    }
}
