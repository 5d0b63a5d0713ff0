/*
 * Keeps a register of the GDI objects the program created, by handle and kind, and a second set of
 * those the system refused to delete. A deletion that succeeds removes the object from both. One
 * that is refused puts it in the second set, and it is tried again when a surface reports that it
 * let go of the object.
 */
#include "platform/win32/drawing/gdi_objects.h"

namespace {

std::map<win::HGDIOBJ, GdiKind>& Created() {
    static std::map<win::HGDIOBJ, GdiKind> objects;
    return objects;
}

std::set<win::HGDIOBJ>& DeletePending() {
    static std::set<win::HGDIOBJ> objects;
    return objects;
}

void Forget(win::HGDIOBJ object) {
    Created().erase(object);
    DeletePending().erase(object);
}

} // namespace

HGDIOBJ NoteCreated(win::HGDIOBJ object, GdiKind kind) {
    if (object) {
        Created()[object] = kind;
    }
    return FromReal<HGDIOBJ>(object);
}

int LiveCount(GdiKind kind) {
    int count = 0;
    for (const auto& [object, objectKind] : Created()) {
        count += objectKind == kind ? 1 : 0;
    }
    return count;
}

BOOL DeleteProgramObject(HGDIOBJ object) {
    win::HGDIOBJ real = Real(object);
    if (!real || Created().count(real) == 0) {
        return FALSE; // stock objects and objects of others stay
    }
    if (win::DeleteObject(real)) {
        Forget(real);
    } else {
        // The object also stays in Created, so LiveCount goes on counting it until a later
        // deletion succeeds.
        DeletePending().insert(real);
    }
    return TRUE;
}

void NoteDeselected(win::HGDIOBJ object) {
    if (DeletePending().count(object) != 0 && win::DeleteObject(object)) {
        Forget(object);
    }
}

void DeselectAll(win::HDC surface) {
    NoteDeselected(win::SelectObject(surface, win::GetStockObject(SYSTEM_FONT)));
    NoteDeselected(win::SelectObject(surface, win::GetStockObject(WHITE_BRUSH)));
    NoteDeselected(win::SelectObject(surface, win::GetStockObject(BLACK_PEN)));
}
