// The options `lumera` answers on standard output without opening a window: --version and
// --help. Every other argument is left alone, as the reader has always done.
#pragma once

// "Lumera 1.84a" and a line end; 0, or 1 when it could not be written.
int PrintProgramVersion();

// The exit status when an argument asks for the version or the usage (printed), -1 otherwise.
int AnswerProgramOptions(int argc, char** argv);
