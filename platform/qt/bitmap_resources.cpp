/*
 * Loads built-in XPM bitmaps by number and enlarges pixel art without smoothing, for use on
 * high-density screens.
 */
#include "platform/qt/bitmap_resources.h"

#include <QString>

QImage BitmapResourceImage(WORD id) {
    return QImage(QStringLiteral(":/ui/bitmap_%1.xpm").arg(id), "XPM");
}

QPixmap PixelArtAtScale(const QImage& image, int factor) {
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // At factor 2 a 16-pixel image holds 32 pixels but still lays out as 16.
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}
