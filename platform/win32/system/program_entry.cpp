/*
 * Starts the program as WinMain would be started, with the instance, the arguments and the
 * launcher's show command all asked of the system; the argc and argv passed in are ignored.
 */
#include "platform/system/program_entry.h"
#include "platform/win32/windows_api.h"

namespace {

// The command line after the program's own name, as WinMain receives it.
char* ArgumentsOf(char* line) {
    bool quoted = false;
    // Blanks inside quotes belong to the name: "my app.exe" -x gives -x.
    while (*line != 0 && (quoted || (*line != ' ' && *line != '\t'))) {
        quoted = *line == '"' ? !quoted : quoted;
        ++line;
    }
    while (*line == ' ' || *line == '\t') {
        ++line;
    }
    return line;
}

int LauncherShowCommand() {
    win::STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    win::GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

} // namespace

int RunProgram(int, char**, ProgramEntry entry) {
    return entry(ProgramInstance(), nullptr, ArgumentsOf(win::GetCommandLineA()),
                 LauncherShowCommand());
}

HINSTANCE ProgramInstance() {
    return FromReal<HINSTANCE>(win::GetModuleHandleW(nullptr));
}
