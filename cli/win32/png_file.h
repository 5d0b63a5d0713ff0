// A PNG file of an RGB picture, written without compression (stored deflate blocks): what
// lumera-cli render needs where no image library is at hand.
#pragma once

#include <cstdint>
#include <vector>

// rows: height rows of width x 3 bytes, red, green and blue, from the top.
std::vector<std::uint8_t> PngOfRgb(int width, int height, const std::vector<std::uint8_t>& rows);
