/*
 * Decides between light and dark and hands the chosen scheme to the view, the toolbar and the
 * menu. A toggle flips the flag and records the choice first, then shares out the scheme and
 * repaints last.
 */
#include "shell/night_colours.h"
#include "platform/bars/menu.h"
#include "platform/bars/toolbar.h"
#include "platform/system/system_info.h"
#include "shell/commands.h"
#include "shell/menu_check.h"
#include "shell/toolbar.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"
#include "view/paint.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

bool NightColorsWanted(DWORD stored) {
    if (stored != NightColorsFollowDesktop) {
        return stored == NightColorsOn;
    }
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // A white window has the least contrast with white and the most with black, so this gives
    // false and the screen stays light.
    return ContrastRatio(window, RGB(255, 255, 255)) > ContrastRatio(window, RGB(0, 0, 0));
}

void ShowScreenColours(HWND window) {
    const ColourScheme& colours = ScreenColours();
    if (AppSettings.View) {
        // The view keeps a pointer, so the scheme must outlive this call.
        AppSettings.View->Colours = &colours;
    }
    SetToolbarBackground(AppSettings.Toolbar, colours.Strip);
    ShowToolbarImages(colours.Dark);
    SetMenuCheck(GetMenu(window), CommandNightColors, colours.Dark);
}

void ToggleNightColours(HWND window) {
    AppSettings.TransientFlags ^= NightColorsShown;
    const bool night = AppSettings.TransientFlags & NightColorsShown;
    AppSettings.NightColors = night ? NightColorsOn : NightColorsOff;
    ShowScreenColours(window);
    RepaintNow(window, PaintAfresh);
}
