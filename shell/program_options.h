// The options `lumera` answers on standard output without opening a window, --version and --help,
// and --this-week, which the reader reads from its command line. Every other argument is left
// alone, as the reader has always done.
#pragma once

// "Lumera 1.84a" and a line end; 0, or 1 when it could not be written.
int PrintProgramVersion();

// The exit status when an argument asks for the version or the usage (printed), -1 otherwise.
int AnswerProgramOptions(int argc, char** argv);

// Whether the command line (the arguments joined by spaces) asks for this week's article: a
// reader starting opens on it whatever article was pinned, a running one turns to it.
bool AsksForThisWeek(const char* commandLine);
