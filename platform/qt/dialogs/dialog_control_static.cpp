// The STATIC class: text (SS_LEFT, wrapped at word ends, or SS_CENTER, SS_RIGHT), or with
// SS_BITMAP the bitmap its text names, at the bitmap's own size.
#include "platform/qt/dialogs/dialog_controls.h"
#include "platform/qt/drawing/bitmap_resources.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window_subclass.h"

#include <QLabel>

namespace {

QWidget* MakeStatic(HWND, const DialogControlTemplate& item, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (item.HasStyle(u"SS_BITMAP")) {
        bool isNumber = false;
        int id = item.text.toInt(&isNumber);
        // A text that is not a whole number leaves the picture null, the same as a bitmap that
        // cannot be had.
        QImage picture = isNumber ? BitmapResourceImage(static_cast<WORD>(id)) : QImage();
        if (picture.isNull()) {
            // The label is already a child of the parent and would stay in the dialog if it were
            // not deleted here.
            delete label;
            return nullptr;
        }
        // Whole factors only, and at least 1: a screen ratio of 1.5 rounds to 2, one of 1.25 to 1.
        int factor = std::max(1, qRound(parent->devicePixelRatioF()));
        label->setPixmap(PixelArtAtScale(picture, factor));
        // The size is in logical pixels and leaves the factor out: a bitmap of 32 by 32 takes up
        // 32 by 32 at any ratio.
        label->setFixedSize(picture.size());
        return label;
    }
    label->setText(item.text);
    // By default QLabel guesses the format and would show text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!item.HasStyle(u"SS_CENTER") && !item.HasStyle(u"SS_RIGHT"));
    Qt::Alignment across = item.HasStyle(u"SS_CENTER")  ? Qt::AlignHCenter
                           : item.HasStyle(u"SS_RIGHT") ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    // QLabel centres its text vertically unless told otherwise.
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

LRESULT StaticProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = qobject_cast<QLabel*>(control->widget.data());
    // Setting a text would remove the bitmap, so a label that shows one leaves the message to
    // DefWindowProcW.
    if (message == WM_SETTEXT && label && label->pixmap().isNull()) {
        label->setText(QString::fromStdU16String(control->title));
        return TRUE;
    }
    return DefWindowProcW(control, message, wParam, lParam);
}

} // namespace

extern const DialogControlClass StaticControlClass{u"STATIC", MakeStatic, StaticProcedure};
