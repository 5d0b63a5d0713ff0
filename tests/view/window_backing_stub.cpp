// Until windows exist in the platform layer, window surfaces in these tests have no picture.
#include "platform/window_backing.h"

QImage* WindowBackingImage(HWND) {
    return nullptr;
}

void WindowBackingUpdated(HWND) {}
