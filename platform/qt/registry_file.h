// Inside the platform layer only: the file the registry lives in, read whole and replaced whole.
#pragma once

#include "platform/qt/reg_file.h"

#include <functional>

// $XDG_CONFIG_HOME/lumera/user.reg, with ~/.config when the variable is unset or not absolute.
QString RegistryFilePath();

RegDocument ReadRegistryFile(); // empty when the file is missing or unreadable

// Under the file's lock: reads the current file, lets `change` edit it, and when it says so
// replaces the file atomically. A file holding anything that would be lost is first copied aside
// (user.reg.damaged-<time>). False when nothing could be written; the old file then stays.
bool UpdateRegistryFile(const std::function<bool(RegDocument&)>& change);

// Tests: called at each step of a write, so that a test can stop the process there.
enum class RegistryWriteStep { HalfWritten, BeforeRename };
void SetRegistryWriteObserverForTests(void (*observer)(RegistryWriteStep step));
