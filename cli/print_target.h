// Where lumera-cli print sends the pages: on Linux a PDF file (-o FILE.pdf), on Windows a printer,
// the system's default one or the one --printer names.
#pragma once

#include "platform/printing/printer.h"

#include <string>

// The options in the command's usage line.
extern const char* const PrintTargetUsage;

// Takes the target's option into `target`: false for another option or a value it cannot take.
bool TakePrintTargetOption(const char* option, const char* value, std::u16string* target);

// Whether the options named a target where one must be named.
bool PrintTargetComplete(const std::u16string& target);

// The printer settings for the target; false when there is no printer to print on.
bool PrintTargetSettings(const std::u16string& target, DEVMODEW* settings);
