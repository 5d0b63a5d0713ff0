// Moving between articles: this week's, the next and previous ones (wrapping within 1 to 60), or
// any chosen one.
#pragma once

#include "archive/archive.h"
#include "platform/system/types.h"

// Makes the article current (0: this week's, unpinned) and shows it from its top. 1 when it
// cannot be loaded: then the previous article and flags stay and nothing changes on screen.
int GoToArticle(HWND window, WORD article);

void StepArticle(HWND window, int step);
void NextArticle(HWND window);
void PreviousArticle(HWND window);
