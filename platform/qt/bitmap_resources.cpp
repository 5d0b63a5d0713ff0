#include "platform/qt/bitmap_resources.h"

#include <QString>

#include <map>

// Each picture is decoded from its text once, into the form the raster engine draws without
// converting, and then handed out as it is (images share their pixels).
QImage BitmapResourceImage(WORD id) {
    static std::map<WORD, QImage> decoded;
    auto [place, first] = decoded.try_emplace(id);
    if (first) {
        place->second = QImage(QStringLiteral(":/ui/bitmap_%1.xpm").arg(id), "XPM")
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return place->second;
}

QPixmap PixelArtAtScale(const QImage& image, int factor) {
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // At factor 2 a 16-pixel image holds 32 pixels but still lays out as 16.
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}
