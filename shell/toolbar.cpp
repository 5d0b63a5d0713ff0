/*
 * One table, Buttons, feeds both the toolbar control and the command list, so the two agree in
 * content and order. CreateToolbar keeps the window and toolbar handles in AppSettings and ends by
 * making the main view. It has to run before ShowToolbarImages, which works on the stored toolbar
 * handle.
 */
#include "shell/toolbar.h"
#include "platform/bars/toolbar.h"
#include "platform/windows/window.h"
#include "shell/commands.h"
#include "state/app_settings.h"
#include "view/main_view.h"

namespace {

constexpr UINT ToolbarId = 1;
constexpr WORD ToolbarBitmap = 114;
constexpr WORD NightToolbarBitmap = 214; // the same images, drawn for the night's dark strip
// Goes with the length of Buttons: a further button needs its image in both bitmaps, at the same
// position, and this count raised.
constexpr int ImageCount = 7;
constexpr int ImageSize = 16;
constexpr UINT ButtonRecordSize = 20;

struct Button {
    WORD command;
    const char16_t* name; // its tooltip, and what a screen reader calls it
};

// From the left; each button shows the image of its position in bitmap 114.
constexpr Button Buttons[] = {{CommandPreviousArticle, u"Previous Article"},
                              {CommandThisWeek, u"This Week"},
                              {CommandNextArticle, u"Next Article"},
                              {CommandFont, u"Font"},
                              {CommandSearch, u"Search"},
                              {CommandSearchAgain, u"Search Again"},
                              {CommandIndex, u"Index"}};

} // namespace

bool CreateToolbar(HWND mainWindow) {
    AppSettings.MainWindow = mainWindow;
    TBBUTTON buttons[std::size(Buttons)]{};
    for (int i = 0; i < static_cast<int>(std::size(Buttons)); ++i) {
        buttons[i].iBitmap = i;
        buttons[i].idCommand = Buttons[i].command;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = TBSTYLE_BUTTON;
        // The record holds the pointer to the name. The names are string literals, so they outlive
        // the local array of records.
        buttons[i].iString = reinterpret_cast<std::intptr_t>(Buttons[i].name);
    }
    AppSettings.Toolbar = CreateToolbarEx(
        mainWindow, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, ToolbarId, ImageCount,
        AppSettings.Instance, ToolbarBitmap, buttons, static_cast<int>(std::size(buttons)),
        ImageSize, ImageSize, ImageSize, ImageSize, ButtonRecordSize);
    // The result speaks for the view alone; the toolbar's handle has no part in it.
    return CreateMainView(mainWindow);
}

std::vector<WORD> ToolbarCommands() {
    std::vector<WORD> commands;
    for (const Button& button : Buttons) {
        commands.push_back(button.command);
    }
    return commands;
}

void ShowToolbarImages(bool night) {
    SetToolbarBitmap(AppSettings.Toolbar, AppSettings.Instance,
                     night ? NightToolbarBitmap : ToolbarBitmap);
}
