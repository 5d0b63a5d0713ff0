// Inside the platform layer only: bitmap resources, kept as XPM pixel art among the program's
// built-in files ("bitmap_114.xpm" is bitmap 114).
#pragma once

#include "platform/system/types.h"

#include <QImage>
#include <QPixmap>

// The bitmap's picture, or a null image when the program has no such bitmap.
QImage BitmapResourceImage(WORD id);

// The picture made `factor` times larger pixel by pixel, for a screen that scales by that much:
// pixel art stays sharp where smooth scaling would blur it.
QPixmap PixelArtAtScale(const QImage& image, int factor);
