// The desktop's palette, as Qt has it from the desktop's theme.
#include "platform/system/system_info.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

COLORREF ToColourRef(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace

COLORREF GetSysColor(int index) {
    // Until the application object exists, the answer is fixed: black text, and white for every
    // other index.
    if (!QGuiApplication::instance()) {
        return index == COLOR_WINDOWTEXT ? RGB(0, 0, 0) : RGB(255, 255, 255);
    }
    // The palette is fetched on each call, so no colour is kept here from an earlier theme.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case COLOR_WINDOW: return ToColourRef(palette.color(QPalette::Window));
    case COLOR_WINDOWTEXT: return ToColourRef(palette.color(QPalette::WindowText));
    default: return RGB(255, 255, 255);
    }
}
