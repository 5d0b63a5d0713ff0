// Whole-number arguments of the subcommands that take an article.
#pragma once

// A decimal number from low to high, with nothing after it.
bool ParseNumberInRange(const char* text, int low, int high, int* number);

// An article number, 1 to 60.
inline bool ParseArticleNumber(const char* text, int* number) {
    return ParseNumberInRange(text, 1, 60, number);
}
