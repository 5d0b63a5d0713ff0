// The registry operations: the only way any part of the program reads or writes stored settings.
// Every operation opens its key and closes it again; nothing is cached.
#pragma once

#include "platform/types.h"

#include <cstddef>

LONG ReadRegistryNumber(const WCHAR* keyPath, const WCHAR* valueName, LONG defaultValue);
LONG ReadSettingNumber(const WCHAR* valueName, LONG defaultValue);
BOOL WriteSettingNumber(const WCHAR* valueName, LONG value);
