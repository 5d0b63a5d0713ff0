#include "platform/system/program_entry.h"
#include "platform/accessibility/accessible_client.h"
#include "platform/qt/bars/reader_style.h"
#include "platform/qt/instance/instance_link.h"
#include "platform/qt/instance/launch_feedback.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

struct PlatformModule {};

namespace {

PlatformModule program;
QStringList messagesWhileStarting;

// Qt ends the process when it cannot reach a window system, with several lines and an abort;
// the reader says so in one line, with what Qt said before (its reason, such as the display it
// could not connect to), and ends with 1. Anything else Qt says meanwhile is kept for
// later, so that a start that succeeds loses nothing.
void OnMessageWhileStarting(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtFatalMsg) {
        const QString reason = messagesWhileStarting.isEmpty()
                                   ? QString()
                                   : ": " + messagesWhileStarting.join("; ").simplified();
        std::fprintf(stderr, "lumera: there is no display to show the window on%s\n",
                     reason.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    messagesWhileStarting.append(qFormatLogMessage(type, context, text));
}

} // namespace

HINSTANCE ProgramInstance() {
    return &program;
}

int RunProgram(int argc, char** argv, ProgramEntry entry) {
    // The command line is the reader's alone: Qt's own options (-platform, -display, ...) are not
    // offered to Qt.
    int qtArgumentCount = 1;
    char programName[] = "lumera";
    char* qtArguments[] = {argv && argv[0] ? argv[0] : programName, nullptr};
    KeepLaunchFeedback(); // before Qt takes the launcher's id for a window of its own
    QtMessageHandler previous = qInstallMessageHandler(OnMessageWhileStarting);
    QApplication application(qtArgumentCount, qtArguments);
    qInstallMessageHandler(previous);
    for (const QString& message : messagesWhileStarting) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
    QApplication::setApplicationName(QStringLiteral("Lumera"));
    UseReaderStyle();
    InstallAccessibleInterfaces();
    // Ties the window to its menu entry, for its icon and name in the desktop's task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumera"));
    // The program ends when its message loop sees the quit message, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The arguments after the program's name, joined by spaces, as WinMain receives them.
    QByteArray commandLine;
    for (int i = 1; argv && i < argc && argv[i]; ++i) {
        commandLine += (i > 1 ? " " : "") + QByteArray(argv[i]);
    }
    // The desktop launcher has no show command of its own: the window opens the usual way.
    const int status = entry(ProgramInstance(), nullptr, commandLine.data(), SW_SHOWDEFAULT);
    FinishHandOver();
    return status;
}
