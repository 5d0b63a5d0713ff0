// The reader's font: face, base size and the first character of the font dialog's preview.
#pragma once

#include "platform/system/types.h"

struct FontChoice {
    WCHAR FontName[32];         // 0-terminated; empty means the platform's default face
    std::int32_t FontSize;      // points; 0 means the platform's default height
    std::int32_t FontAsciiBase; // carried with the choice, never read by a view
};
