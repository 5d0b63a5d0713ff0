// Reading the sources and writing the outputs of the host tools.
#pragma once

#include <string>

bool ReadWholeFile(const std::string& path, std::string* contents);

// Writes through a temporary file beside `path`, so that a build stopped halfway leaves no
// truncated output that looks up to date.
bool WriteAtomically(const std::string& path, const std::string& contents);
