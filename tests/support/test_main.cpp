// Runs the suites inside an application object on Qt's offscreen platform, with settings and the
// instance socket in folders of the process's own, removed at the end.
#include "platform/accessibility/accessible_client.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("config"));
    QDir(folder.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(folder.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path() + QStringLiteral("/run")));
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleInterfaces(); // as the program does at its start
    return RUN_ALL_TESTS();
}
