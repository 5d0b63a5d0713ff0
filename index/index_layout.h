// Breaking the index text into the list's lines, for the list's width.
#pragma once

#include "index/index_view.h"

// Results of LayoutIndex besides 0.
constexpr WORD IndexLayoutNoText = 2;
constexpr WORD IndexLayoutRefused = 0xFFFC;
constexpr WORD IndexLayoutOutOfMemory = 0xFFFE;

// Lays the text out for the list's width, every line starting from its record's stored style.
// The view takes the text over (releasing a different one it held).
WORD LayoutIndex(IndexView* view, BYTE* text);
// The list's new size, and its text laid out again for it.
void ResizeIndexView(IndexView* view, int width, int height);
