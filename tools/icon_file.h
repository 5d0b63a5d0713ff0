// Icon 101 for Windows: one .ico file holding every size in resources/icon/, each kept as the
// PNG it is (Windows reads PNG icon images at every size since Vista, Wine too).
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// The icon file of the PNG images, in the order given. False, with the reason, when one is not a
// PNG or is not square and at most 256 pixels.
bool IconFile(const std::vector<std::vector<BYTE>>& pngs, std::vector<BYTE>* icon,
              std::string* problem);
