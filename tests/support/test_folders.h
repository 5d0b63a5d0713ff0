// The private folders a test process keeps its settings and instance socket in.
#pragma once

#include <QByteArray>
#include <QString>

QString TestConfigFolder();  // $XDG_CONFIG_HOME of this process
QString TestSettingsFile();  // where the registry is kept
void RemoveStoredSettings(); // the settings folder emptied, as on a first start
QByteArray ReadSettingsFile();
void WriteSettingsFile(const QByteArray& bytes);
// A settings file holding the program's key with these value lines, in the .reg text format.
void StoreSettingValues(const char* values);
