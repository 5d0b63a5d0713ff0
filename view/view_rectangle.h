// The article view and the index list keep their place on the surface the same way: left and top,
// and width and height taken from a rectangle's right and bottom edges.
#pragma once

#include "platform/system/types.h"

template <typename View> void PlaceView(View* view, const RECT& rect) {
    view->Left = rect.left;
    view->Top = rect.top;
    view->Width = rect.right - rect.left;
    view->Height = rect.bottom - rect.top;
}
