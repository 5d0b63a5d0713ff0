// Icon 101 for Windows: one .ico file holding every size in resources/icon/. The sizes up to 48
// pixels are device-independent bitmaps with a mask, which every Windows shows; the larger ones
// stay the PNGs they are (Windows reads PNG icon images since Vista, Wine too).
#pragma once

#include "platform/system/types.h"

#include <string>
#include <vector>

// The icon file of the PNG images, in the order given. False, with the reason, when one is not a
// PNG or is not square and at most 256 pixels, or one of 48 pixels or less is not 8-bit RGBA.
bool IconFile(const std::vector<std::vector<BYTE>>& pngs, std::vector<BYTE>* icon,
              std::string* problem);
