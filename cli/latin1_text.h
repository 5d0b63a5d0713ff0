// Article and index text is single bytes standing for the code points 0 to 255; terminals and
// scripts want UTF-8.
#pragma once

#include "platform/system/types.h"

#include <cstddef>
#include <string>

std::string Latin1ToUtf8(const BYTE* text, std::size_t length);
