// Windows file formats (BMP, ICO) store their numbers least significant byte first.
#pragma once

#include "platform/system/types.h"

#include <vector>

inline void AppendLittleEndian(std::vector<BYTE>* out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out->push_back(static_cast<BYTE>(value >> (8 * i)));
    }
}
