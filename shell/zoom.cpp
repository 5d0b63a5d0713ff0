/*
 * Steps the font size through StandardFontSizes and applies the result. StepFontSize only
 * computes; ZoomText stores the size, then lays out and repaints the view if there is one.
 */
#include "shell/zoom.h"
#include "fontdialog/font_dialog.h"
#include "state/app_settings.h"
#include "view/paint.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

#include <iterator>

namespace {

constexpr int UnchosenSizeStepsFrom = 12;

} // namespace

int StepFontSize(int size, int direction) {
    if (size == 0) {
        size = UnchosenSizeStepsFrom;
    }
    if (direction > 0) {
        // The first larger size is the nearest only because the list ascends; the search for a
        // smaller one walks it backwards for the same reason.
        for (int offered : StandardFontSizes) {
            if (offered > size) {
                return offered;
            }
        }
        return size;
    }
    for (auto offered = std::rbegin(StandardFontSizes); offered != std::rend(StandardFontSizes);
         ++offered) {
        if (*offered < size) {
            return *offered;
        }
    }
    return size;
}

void ZoomText(HWND window, int direction) {
    const int size = direction == 0 ? 0 : StepFontSize(AppSettings.Font.FontSize, direction);
    if (size == AppSettings.Font.FontSize) {
        return;
    }
    AppSettings.Font.FontSize = size;
    if (size == 0) {
        // SaveSettings writes a size of 0 only with this flag; without it the old stored size
        // would return at the next start.
        AppSettings.TransientFlags |= FontSizeDefaulted;
    }
    if (AppSettings.View) {
        ZoomReaderView(AppSettings.View, AppSettings.Font);
        RepaintNow(window, PaintAfresh);
    }
}
