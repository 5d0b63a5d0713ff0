#include "shell/toolbar.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "shell/commands.h"
#include "state/app_settings.h"
#include "view/main_view.h"

namespace {

constexpr UINT ToolbarId = 1;
constexpr WORD ToolbarBitmap = 114;
constexpr int ImageCount = 7;
constexpr int ImageSize = 16;
constexpr UINT ButtonRecordSize = 20;

// From the left; each button shows the image of its position in bitmap 114.
constexpr WORD ButtonCommands[] = {
    CommandPreviousArticle, CommandThisWeek,    CommandNextArticle, CommandFont,
    CommandSearch,          CommandSearchAgain, CommandIndex};

} // namespace

int CreateToolbar(HWND mainWindow) {
    AppSettings.MainWindow = mainWindow;
    TBBUTTON buttons[std::size(ButtonCommands)]{};
    for (int i = 0; i < static_cast<int>(std::size(ButtonCommands)); ++i) {
        buttons[i].iBitmap = i;
        buttons[i].idCommand = ButtonCommands[i];
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = TBSTYLE_BUTTON;
    }
    AppSettings.Toolbar = CreateToolbarEx(mainWindow, WS_CHILD | WS_VISIBLE, ToolbarId, ImageCount,
                                          AppSettings.Instance, ToolbarBitmap, buttons,
                                          static_cast<int>(std::size(buttons)), ImageSize,
                                          ImageSize, ImageSize, ImageSize, ButtonRecordSize);
    return CreateMainView(mainWindow);
}
