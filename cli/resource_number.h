// The article number that the archive subcommands take, and how they report a failed load.
#pragma once

#include "archive/archive.h"

// A decimal number, possibly negative; false for anything else.
bool ParseResourceNumber(const char* text, int* number);

// An article's number, 1 to 60, or the index's, 31767. Anything else would name another article
// once cut to the 16 bits an article number has.
bool IsResourceNumber(int number);

// One line on standard error that says why article `number` gave nothing; `error` is none for a
// number the archive turns away without a code.
void ReportLoadFailure(int number, const ArchiveError* error);
