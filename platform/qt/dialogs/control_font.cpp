/*
 * Lays a font object's face, height, weight and slant over the font of the widget's parent; an
 * empty face or a zero height or weight keeps the parent's value.
 */
#include "platform/qt/dialogs/control_font.h"
#include "platform/qt/drawing/surface_internal.h"

#include <QWidget>

void ShowInFont(QWidget* widget, HFONT font) {
    if (!font || font->kind != ObjectKind::Font) {
        widget->setFont(QFont());
        return;
    }
    const LOGFONTW& description = font->font;
    QFont qfont = widget->parentWidget() ? widget->parentWidget()->font() : widget->font();
    int length = 0;
    // Stops at 31 characters even if no terminating zero was found.
    while (length < 31 && description.lfFaceName[length] != 0) {
        ++length;
    }
    if (length > 0) {
        qfont.setFamilies({QString::fromUtf16(description.lfFaceName, length)});
    }
    if (description.lfHeight != 0) {
        qfont.setPixelSize(std::abs(static_cast<int>(description.lfHeight)));
    }
    if (description.lfWeight != 0) {
        // QFont accepts weights from 1 to 1000 only.
        qfont.setWeight(
            static_cast<QFont::Weight>(std::clamp<LONG>(description.lfWeight, 1, 1000)));
    }
    qfont.setItalic(description.lfItalic != 0);
    widget->setFont(qfont);
}
