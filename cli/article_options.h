// The arguments of the subcommands that draw an article: its number, then options that each take
// one value, in any order.
#pragma once

#include "state/font_choice.h"

#include <functional>

// Reads argv[1] as the article number and hands every OPTION VALUE pair after it to `option`, which
// answers false for an option it does not know or a value it cannot take. False as well for a
// missing or bad number and for an option without its value.
bool ParseArticleOptions(int argc, char** argv, int* article,
                         const std::function<bool(const char* option, const char* value)>& option);

// The value of --font: a face name short enough for FontChoice, which keeps 31 characters.
bool ParseFaceName(const char* text, FontChoice* font);
