// The article number that the archive subcommands take, and how they report a failed load.
#pragma once

#include "archive/archive.h"

// A decimal number, possibly negative; false for anything else.
bool ParseResourceNumber(const char* text, int* number);

// One line on standard error that says why article `number` gave nothing; `error` is none for a
// number the archive turns away without a code.
void ReportLoadFailure(int number, const ArchiveError* error);
