// Inside the print module only: its pieces, which the module's entry gathers into its table.
#pragma once

#include "platform/qt/printing/print_module.h"

bool ChoosePageSetup(QWidget* owner, DEVMODEW* settings, RECT* margins);
SurfaceDocument* OpenPrinterDocument(const DEVMODEW& settings, PrinterPage* page);

extern const PrintHost* printHost; // the program's calls, as the entry was given them
