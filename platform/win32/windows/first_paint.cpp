#include "platform/windows/first_paint.h"
#include "platform/win32/windows_api.h"

// Windows has no CLOCK_MONOTONIC of the machine's: the report gives 0, and the benchmark takes the
// moment the line reaches it.
void NoteClientAreaShown(HWND window) {
    static bool noted = false;
    if (noted || !std::getenv("LUMERA_EXIT_AFTER_FIRST_PAINT") ||
        (win::GetWindowLongPtrW(Real(window), GWL_STYLE) & WS_CHILD)) {
        return;
    }
    noted = true;
    win::GdiFlush();
    std::fprintf(stderr, "first-paint 0\n");
    std::fflush(stderr);
    win::PostQuitMessage(0);
}
