// Inside the platform layer only: the file the registry lives in, and the one copy of it that the
// process reads and changes.
#pragma once

#include "platform/qt/settings/reg_file.h"

// $XDG_CONFIG_HOME/lumera/user.reg, with ~/.config when the variable is unset or not absolute;
// the system's bytes, as the environment gives them.
QByteArray RegistryFilePath();

// The registry as this process sees it: the file, parsed when it is first needed and again only
// after another process has replaced it, with this process's unstored writes on top. None when
// the file is there but cannot be read (no permission, not a plain file, a read error): the
// program then runs on its defaults, and the file is never written for the rest of the run.
RegDocument* CurrentRegistry();

// One write: a value set, or only its key made when `setsValue` is false; or a value removed.
struct RegChange {
    QString keyPath;
    bool setsValue = false;
    QString name;
    DWORD type = 0;
    QByteArray data;
    bool removesValue = false;
};

// Makes the change in the registry this process sees, and stores it in the file at once unless a
// batch is open. False when it could not be stored: the unstored writes are then dropped and the
// file's values come back.
bool ChangeRegistry(const RegChange& change);

// Between the two, changes are gathered; the outermost end stores them all in one replacement
// of the file. False when that failed (and nothing of them was stored) or the file is one that
// is never written.
void OpenRegistryBatch();
bool CloseRegistryBatch();

// Tests: called at each step of a write, so that a test can stop the process there.
enum class RegistryWriteStep { HalfWritten, BeforeRename };
void SetRegistryWriteObserverForTests(void (*observer)(RegistryWriteStep step));

// Tests that change the file behind the registry's back: its copy is read afresh next time, and
// a file refused earlier is looked at again.
void ForgetRegistryFileForTests();
