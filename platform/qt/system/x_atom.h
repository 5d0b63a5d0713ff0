// Inside the Qt backend only: an X atom by its name, for the few X conversations the reader has
// beside Qt's (launch feedback, a clipboard owner that may not answer).
#pragma once

#include <xcb/xcb.h>

// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
