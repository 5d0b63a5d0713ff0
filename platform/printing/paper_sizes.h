// Inside the platform layer only: the backend's paper sizes, which the printer-settings block
// stores by the backend's own numbers.
#pragma once

#include "platform/system/types.h"

DWORD LocalePaperSize(); // the paper a new document gets in this locale
bool IsStandardPaperSize(DWORD paper);
