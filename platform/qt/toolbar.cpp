/*
 * Builds a window object backed by a Qt toolbar, with pictures cut from one bitmap strip, and
 * recolours it on request. Each button is an action whose trigger is delivered to the parent
 * window as WM_COMMAND, carrying the button's command and the toolbar's handle. The widget lies
 * directly on the parent's client widget and keeps itself as wide as that.
 */
#include "platform/toolbar.h"
#include "platform/qt/bitmap_resources.h"
#include "platform/qt/window_object.h"
#include "platform/qt/window_widgets.h"
#include "platform/window.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QToolBar>

namespace {

// Scales up to this factor get their own nearest-neighbour picture.
constexpr int LargestPixelScale = 4;

class ToolbarWidget : public QToolBar {
  public:
    explicit ToolbarWidget(QWidget* parent) : QToolBar(parent) {
        setMovable(false);
        setFloatable(false);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setContextMenuPolicy(Qt::PreventContextMenu);
        // A child widget is not told of its parent's resizes, so it watches the parent's events.
        parent->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            SpanParent();
        }
        // The event is passed on, so watching the parent does not keep a resize from it.
        return QToolBar::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QToolBar::resizeEvent(event);
        SpanParent();
    }

  private:
    void SpanParent() {
        // resize() leads back here through resizeEvent; the width test ends that round once the
        // widths agree.
        if (parentWidget() && width() != parentWidget()->width()) {
            resize(parentWidget()->width(), height());
        }
    }
};

QIcon ButtonPicture(const QImage& strip, int index, int width, int height) {
    // Pictures stand side by side in the strip: index 2 at width 16 starts at x 32.
    QImage picture = strip.copy(index * width, 0, width, height);
    QIcon icon;
    for (int factor = 1; factor <= LargestPixelScale; ++factor) {
        icon.addPixmap(PixelArtAtScale(picture, factor));
    }
    return icon;
}

void AddButton(HWND toolbar, QToolBar* bar, const QImage& strip, const TBBUTTON& button,
               int bitmapCount, int bitmapWidth, int bitmapHeight) {
    auto* action = new QAction(bar);
    // A button whose index lies outside the strip gets no picture but still works.
    if (button.iBitmap >= 0 && button.iBitmap < bitmapCount) {
        action->setIcon(ButtonPicture(strip, button.iBitmap, bitmapWidth, bitmapHeight));
    }
    action->setEnabled(button.fsState & TBSTATE_ENABLED);
    // WM_COMMAND carries the command in the low word of its parameter, so only 16 bits are kept.
    const WORD command = static_cast<WORD>(button.idCommand);
    // The bar is the connection's context, so the connection ends with it. Both handles are
    // checked at each click, as the windows may be gone by then.
    QObject::connect(action, &QAction::triggered, bar, [toolbar, command] {
        if (IsWindow(toolbar) && IsWindow(toolbar->parent)) {
            DeliverInput(toolbar->parent, WM_COMMAND, MAKEWPARAM(command, 0),
                         reinterpret_cast<LPARAM>(toolbar), Qt::NoModifier);
        }
    });
    bar->addAction(action);
}

} // namespace

HWND CreateToolbarEx(HWND parent, DWORD style, UINT controlId, int bitmapCount, HINSTANCE,
                     std::uintptr_t bitmapId, const TBBUTTON* buttons, int buttonCount, int, int,
                     int bitmapWidth, int bitmapHeight, UINT) {
    // IsWindow must come first, since the other tests read the parent's fields.
    if (!IsWindow(parent) || parent->remote || !parent->client || bitmapWidth <= 0 ||
        bitmapHeight <= 0) {
        return nullptr;
    }
    // The strip is fetched before the window object is made, so a failure here leaves nothing to
    // undo.
    const QImage strip = BitmapResourceImage(static_cast<WORD>(bitmapId));
    if (strip.isNull()) {
        return nullptr;
    }
    HWND toolbar = NewWindowObject();
    toolbar->className = u"ToolbarWindow32";
    toolbar->procedure = DefWindowProcW;
    toolbar->style = style | WS_CHILD;
    toolbar->parent = parent;
    toolbar->controlId = static_cast<int>(controlId);
    auto* bar = new ToolbarWidget(parent->client);
    bar->setProperty("lumeraWindow", QVariant::fromValue(reinterpret_cast<quintptr>(toolbar)));
    bar->setIconSize(QSize(bitmapWidth, bitmapHeight));
    for (int i = 0; buttons && i < buttonCount; ++i) {
        AddButton(toolbar, bar, strip, buttons[i], bitmapCount, bitmapWidth, bitmapHeight);
    }
    // The height is asked for after the buttons are added, because the size hint depends on them.
    bar->setGeometry(0, 0, parent->client->width(), bar->sizeHint().height());
    toolbar->widget = bar;
    if (style & WS_VISIBLE) {
        bar->show();
    }
    return toolbar;
}

BOOL SetToolbarBackground(HWND toolbar, COLORREF colour) {
    if (!IsWindow(toolbar) || toolbar->remote || !toolbar->widget) {
        return FALSE;
    }
    QWidget* bar = toolbar->widget;
    // An empty palette lets the bar inherit its colours again, and without the fill the parent
    // shows through.
    if (colour == CLR_DEFAULT) {
        bar->setPalette(QPalette());
        bar->setAutoFillBackground(false);
    } else {
        QPalette palette = bar->palette();
        // A COLORREF keeps red in its lowest byte: 0x00102030 gives red 0x30, green 0x20 and blue
        // 0x10.
        palette.setColor(QPalette::Window,
                         QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        palette.setColor(QPalette::Button, palette.color(QPalette::Window));
        bar->setPalette(palette);
        // A child widget does not paint its Window colour by itself; this makes Qt fill it before
        // painting.
        bar->setAutoFillBackground(true);
    }
    return TRUE;
}
