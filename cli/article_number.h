// Whole-number arguments of the subcommands that take an article, and the article they name.
#pragma once

#include "archive/markup.h"

// A decimal number from low to high, with nothing after it.
bool ParseNumberInRange(const char* text, int low, int high, int* number);

// An article number, 1 to 60; anything else is reported on standard error.
bool ParseArticleNumber(const char* text, int* number);

// The article, expanded; none, after a line on standard error, when it cannot be had.
ArticleText* LoadArticleOrReport(int number);
