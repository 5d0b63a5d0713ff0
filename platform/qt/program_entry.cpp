#include "platform/program_entry.h"
#include "platform/window.h"

#include <QApplication>

struct PlatformModule {};

namespace {
PlatformModule program;
}

HINSTANCE ProgramInstance() {
    return &program;
}

int RunProgram(int argc, char** argv, ProgramEntry entry) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumera"));
    // Ties the window to its menu entry, for its icon and name in the desktop's task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumera"));
    // The program ends when its message loop sees the quit message, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    char noCommandLine[] = "";
    // The desktop launcher has no show command of its own: the window opens the usual way.
    return entry(ProgramInstance(), nullptr, noCommandLine, SW_SHOWDEFAULT);
}
