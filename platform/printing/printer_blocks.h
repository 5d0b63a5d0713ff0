// Inside the platform layer only: the printer-settings block as every page-setup dialog takes it
// in and hands it back, in global memory.
#pragma once

#include "platform/printing/printer.h"

// The block's settings when it holds a sound record; FALSE (and `settings` untouched) otherwise.
BOOL ReadPrinterSettingsFrom(HGLOBAL block, DEVMODEW* settings);
// The chosen settings go back in the block that came in when it has the right size, else in a
// new one, and the old one is released. False when no memory could be had.
bool HandBackPrinterSettings(PAGESETUPDLGW* setup, const DEVMODEW& settings);
