// The articles' titles, as their entries in the stored index give them.
#pragma once

#include "platform/system/types.h"

#include <string>
#include <vector>

// Indexed by article number (0 and a number without an entry hold an empty title). The text is
// single bytes, as the index keeps it; every title is plain ASCII.
std::vector<std::string> LoadArticleTitles();
