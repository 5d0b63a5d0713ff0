// The pixel-art bitmaps in resources/ui/ are XPM text; windres takes them as BMP files.
#pragma once

#include "platform/system/types.h"
#include "tools/source_text.h"

#include <string_view>
#include <vector>

// The BMP file of an XPM picture with at most 16 colours (4 bits a pixel) or 256 (8 bits). The
// transparent colour "None" becomes light grey 0xC0C0C0, the face colour that the toolbar maps to
// the buttons' own when it loads its strip. False, with the fault, for text it does not
// understand.
bool XpmToBmp(std::string_view xpm, std::vector<BYTE>* bmp, SourceError* error);
