/*
 * Finds, reads and replaces the settings file under this process's XDG_CONFIG_HOME. Both functions
 * that change the disk finish with ForgetRegistryFileForTests, and StoreSettingValues gets that by
 * going through WriteSettingsFile.
 */
#include "tests/support/test_folders.h"

#include "platform/qt/settings/registry_file.h"

#include <QDir>
#include <QFile>

QString TestConfigFolder() {
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}

QString TestSettingsFile() {
    return TestConfigFolder() + QStringLiteral("/lumera/user.reg");
}

void RemoveStoredSettings() {
    QDir(TestConfigFolder() + QStringLiteral("/lumera")).removeRecursively();
    ForgetRegistryFileForTests();
}

QByteArray ReadSettingsFile() {
    QFile file(TestSettingsFile());
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteSettingsFile(const QByteArray& bytes) {
    // Opening for writing creates no folders, and RemoveStoredSettings deletes this one.
    QDir().mkpath(TestConfigFolder() + QStringLiteral("/lumera"));
    QFile file(TestSettingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
    ForgetRegistryFileForTests();
}

void StoreSettingValues(const char* values) {
    WriteSettingsFile(QByteArray("Windows Registry Editor Version 5.00\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n") +
                      values);
}
