// The three small pictures of the index list, loaded once at start-up and released at shutdown.
#pragma once

void LoadIndexBitmaps();
void DeleteIndexBitmaps(); // each one that was loaded
