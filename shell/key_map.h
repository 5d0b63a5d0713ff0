// The keys of the article view: scrolling, paging and stepping between articles.
#pragma once

#include "platform/system/types.h"

// 0 when the virtual key is one of the view's keys (and it was handled), 1 for any other key.
LRESULT HandleViewKey(HWND window, WPARAM key);
