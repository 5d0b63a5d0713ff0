// Inside the Qt backend's printing: the printer blocks' fixed-size UTF-16 texts and Qt's strings.
#pragma once

#include "platform/printing/printer_blocks.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstring>

inline QString TextOf(const WCHAR* text) {
    return QString::fromUtf16(text);
}

// The text cut to the field, 0-terminated, and the rest of the field cleared.
template <std::size_t N> void CopyText(WCHAR (&target)[N], const QString& text) {
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.size()), N - 1);
    std::memcpy(target, text.utf16(), n * sizeof(WCHAR));
    std::fill(target + n, target + N, WCHAR{0});
}
