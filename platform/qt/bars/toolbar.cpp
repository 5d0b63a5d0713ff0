#include "platform/bars/toolbar.h"
#include "platform/qt/drawing/bitmap_resources.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace {

// Scales up to this factor get their own nearest-neighbour picture.
constexpr int LargestPixelScale = 4;
// The image of the strip a button shows, kept for a change of strip.
constexpr const char* ImageProperty = "lumeraImage";

class ToolbarWidget : public QToolBar {
  public:
    explicit ToolbarWidget(QWidget* parent) : QToolBar(parent) {
        setMovable(false);
        setFloatable(false);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setContextMenuPolicy(Qt::PreventContextMenu);
        parent->installEventFilter(this);
        // Qt's button for the buttons a narrow window has no room for: named, as every button a
        // screen reader meets should be, for the times it is shown.
        if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
            more->setAccessibleName(QStringLiteral("More Buttons"));
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            SpanParent();
        }
        return QToolBar::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QToolBar::resizeEvent(event);
        SpanParent();
    }

  private:
    void SpanParent() {
        if (parentWidget() && width() != parentWidget()->width()) {
            resize(parentWidget()->width(), height());
        }
    }
};

// A button's picture at whole-pixel scales, each made when a size first asks for it, so that a
// toolbar shown at one scale makes one picture per button. A size asks for the smallest scale that
// covers it (the largest when none does), shrunk smoothly to fit, and the style makes the disabled
// and selected looks from it.
class PixelArtIcon : public QIconEngine {
  public:
    explicit PixelArtIcon(const QImage& picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PixelArtIcon(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize scaled = picture_.size() * FactorFor(size);
        return scaled.boundedTo(size) == scaled ? scaled : scaled.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture = AtScale(FactorFor(size));
        if (picture.width() > size.width() || picture.height() > size.height()) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

  private:
    int FactorFor(const QSize& size) const {
        for (int factor = 1; factor < LargestPixelScale; ++factor) {
            const QSize scaled = picture_.size() * factor;
            if (scaled.width() >= size.width() && scaled.height() >= size.height()) {
                return factor;
            }
        }
        return LargestPixelScale;
    }

    const QPixmap& AtScale(int factor) {
        QPixmap& picture = scaled_[factor - 1];
        if (picture.isNull()) {
            picture = PixelArtAtScale(picture_, factor);
        }
        return picture;
    }

    QImage picture_;
    QPixmap scaled_[LargestPixelScale];
};

QIcon ButtonPicture(const QImage& strip, int index, int width, int height) {
    return QIcon(new PixelArtIcon(strip.copy(index * width, 0, width, height)));
}

void AddButton(HWND toolbar, QToolBar* bar, const QImage& strip, const TBBUTTON& button,
               int bitmapCount, int bitmapWidth, int bitmapHeight) {
    auto* action = new QAction(bar);
    if (button.iString != 0) {
        action->setText(QString::fromUtf16(reinterpret_cast<const char16_t*>(button.iString)));
    }
    action->setToolTip((toolbar->style & TBSTYLE_TOOLTIPS) ? action->text() : QString());
    if (button.iBitmap >= 0 && button.iBitmap < bitmapCount) {
        action->setIcon(ButtonPicture(strip, button.iBitmap, bitmapWidth, bitmapHeight));
        action->setProperty(ImageProperty, button.iBitmap);
    }
    action->setEnabled(button.fsState & TBSTATE_ENABLED);
    const WORD command = static_cast<WORD>(button.idCommand);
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
    if (!IsWindow(parent) || parent->remote || !parent->client || bitmapWidth <= 0 ||
        bitmapHeight <= 0) {
        return nullptr;
    }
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
    TieWidgetToWindow(bar, toolbar);
    bar->setIconSize(QSize(bitmapWidth, bitmapHeight));
    for (int i = 0; buttons && i < buttonCount; ++i) {
        AddButton(toolbar, bar, strip, buttons[i], bitmapCount, bitmapWidth, bitmapHeight);
    }
    bar->setGeometry(0, 0, parent->client->width(), bar->sizeHint().height());
    toolbar->widget = bar;
    if (style & WS_VISIBLE) {
        bar->show();
    }
    return toolbar;
}

BOOL SetToolbarBitmap(HWND toolbar, HINSTANCE, std::uintptr_t bitmapId) {
    if (!IsWindow(toolbar) || toolbar->remote || !toolbar->widget) {
        return FALSE;
    }
    const QImage strip = BitmapResourceImage(static_cast<WORD>(bitmapId));
    auto* bar = qobject_cast<QToolBar*>(toolbar->widget);
    if (strip.isNull() || !bar) {
        return FALSE;
    }
    const QSize size = bar->iconSize();
    for (QAction* action : bar->actions()) {
        const QVariant image = action->property(ImageProperty);
        if (image.isValid()) {
            action->setIcon(ButtonPicture(strip, image.toInt(), size.width(), size.height()));
        }
    }
    return TRUE;
}

BOOL SetToolbarBackground(HWND toolbar, COLORREF colour) {
    if (!IsWindow(toolbar) || toolbar->remote || !toolbar->widget) {
        return FALSE;
    }
    // The strip fills its own background, in the desktop's colour for toolbars by default: left
    // to what is behind it, it would keep the night's dark until the window painted there.
    QWidget* bar = toolbar->widget;
    QPalette palette;
    if (colour != CLR_DEFAULT) {
        palette.setColor(QPalette::Window,
                         QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        palette.setColor(QPalette::Button, palette.color(QPalette::Window));
    }
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->update();
    return TRUE;
}

// Qt draws the images for the screen's scale itself.
BOOL FitToolbarImages(HWND toolbar) {
    return IsWindow(toolbar) && !toolbar->remote && toolbar->widget ? TRUE : FALSE;
}
