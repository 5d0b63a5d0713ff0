/*
 * Holds one map of exposed windows for the whole process, built on first use, and looks windows up
 * in it.
 */
#include "platform/win32/accessibility/exposed_areas.h"

std::map<win::HWND, Exposure>& ExposedWindows() {
    static std::map<win::HWND, Exposure> windows;
    return windows;
}

// The pointer leads into the map's own entry, so it dangles once that entry is erased.
const AccessibleClientArea* ExposedArea(win::HWND window) {
    auto found = ExposedWindows().find(window);
    return found == ExposedWindows().end() ? nullptr : &found->second.area;
}
