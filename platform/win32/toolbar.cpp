#include "platform/toolbar.h"
#include "platform/win32/windows_api.h"

#include <vector>

HWND CreateToolbarEx(HWND parent, DWORD style, UINT controlId, int bitmapCount,
                     HINSTANCE bitmapInstance, std::uintptr_t bitmapId, const TBBUTTON* buttons,
                     int buttonCount, int buttonWidth, int buttonHeight, int bitmapWidth,
                     int bitmapHeight, UINT) {
    if (!parent || buttonCount < 0 || (buttonCount > 0 && !buttons)) {
        return nullptr;
    }
    std::vector<win::TBBUTTON> real(static_cast<std::size_t>(buttonCount));
    for (std::size_t i = 0; i < real.size(); ++i) {
        real[i].iBitmap = buttons[i].iBitmap;
        real[i].idCommand = buttons[i].idCommand;
        real[i].fsState = buttons[i].fsState;
        real[i].fsStyle = buttons[i].fsStyle;
        real[i].dwData = buttons[i].dwData;
        real[i].iString = buttons[i].iString;
    }
    return Ours(win::CreateToolbarEx(
        Real(parent), style, controlId, bitmapCount, Real(bitmapInstance), bitmapId, real.data(),
        buttonCount, buttonWidth, buttonHeight, bitmapWidth, bitmapHeight, sizeof(win::TBBUTTON)));
}
