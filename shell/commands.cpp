#include "shell/commands.h"
#include "platform/window.h"

namespace {

struct Command {
    WORD id;
    void (*run)(HWND window);
};

void Exit(HWND window) {
    DestroyWindow(window); // the shutdown follows from WM_DESTROY
}

constexpr Command Commands[] = {
    {CommandExit, Exit},
};

} // namespace

int DispatchCommand(HWND window, WORD id) {
    for (const Command& command : Commands) {
        if (command.id == id) {
            command.run(window);
            return 0;
        }
    }
    return 1;
}
