#include "platform/qt/drawing/bitmap_resources.h"

#include <QImageReader>
#include <QString>

#include <map>

// Each picture is decoded from its text once, into the form the raster engine draws without
// converting, and then handed out as it is (images share their pixels).
QImage BitmapResourceImage(WORD id) {
    static std::map<WORD, QImage> decoded;
    auto [place, first] = decoded.try_emplace(id);
    if (first) {
        // Qt's own decoder, named: left to guess, Qt loads every image format plug-in it has to
        // ask each of them first.
        QImageReader reader(QStringLiteral(":/ui/bitmap_%1.xpm").arg(id), "XPM");
        reader.setAutoDetectImageFormat(false);
        place->second = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return place->second;
}

QPixmap PixelArtAtScale(const QImage& image, int factor) {
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}
