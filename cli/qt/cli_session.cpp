#include "cli/cli_session.h"
#include "cli/command.h"

#include <QCoreApplication>
#include <QGuiApplication>

// A core application only: there is no window system here, so message boxes go to stderr. A
// command that draws text needs fonts, which come with a GUI application on the offscreen
// platform.
struct CliSession::State {
    std::unique_ptr<QCoreApplication> application;
};

CliSession::CliSession(const CliCommand& command, int& argc, char** argv)
    : state_(std::make_unique<State>()) {
    if (command.drawsText) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        state_->application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        state_->application = std::make_unique<QCoreApplication>(argc, argv);
    }
}

CliSession::~CliSession() = default;
