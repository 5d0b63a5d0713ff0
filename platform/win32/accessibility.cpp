// Screen readers on this system read the window's text through the system's accessibility
// services; a client area the program draws itself offers them nothing more than its window's
// name and role.
#include "platform/accessibility.h"
#include "platform/accessible_client.h"

void ExposeClientArea(HWND, AccessibleRole, AccessibleContentProc) {}

void AccessibleClientPainted(HWND) {}
