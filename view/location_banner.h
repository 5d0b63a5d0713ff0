// The framed banner at the bottom of the view that names the book and portion of a search match.
#pragma once

#include "view/reader_view.h"

constexpr COLORREF BannerText = DayColours.BannerText;
constexpr COLORREF BannerBack = DayColours.BannerBack;

// Draws the banner straight onto the view's surface; the next repaint of the view removes it.
// Nothing is drawn for an article without either heading.
void DrawLocationBanner(ReaderView* view);

// Outlines the rectangle n times in the colour with a one-unit pen, each outline one unit inside
// the last, and leaves the rectangle shrunk by n on every side (also when no pen could be made).
void DrawNestedFrames(HDC surface, RECT* rect, COLORREF colour, int n);
