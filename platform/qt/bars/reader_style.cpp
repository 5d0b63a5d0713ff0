/*
 * Installs a proxy style that answers requests for the two toolbar extension pictures with an icon
 * holding only the base style and the picture's number. The icon's engine fetches the real picture
 * at the first size, pixmap or paint call and forwards calls to it from then on. Other pictures
 * are looked up at once.
 */
#include "platform/qt/bars/reader_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace {

// A style's picture, asked of the style the first time it is measured or drawn.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Picture().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Picture().pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Picture().availableSizes(mode, state);
    }

  private:
    const QIcon& Picture() {
        if (!read_) {
            picture_ = style_->standardIcon(which_);
            read_ = true;
        }
        return picture_;
    }

    // Not owned; it must live until the first read.
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon picture_;
    // Kept apart from picture_, so that a style answering with a null icon is still asked only
    // once.
    bool read_ = false;
};

class ReaderStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            // Asks the base style, since this one would answer with another deferred icon. The
            // option and widget are not kept, as they may be gone by the first drawing.
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void UseReaderStyle() {
    QApplication::setStyle(new ReaderStyle);
}
