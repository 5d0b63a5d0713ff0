/*
 * Routes messages from the system to the program's window procedures and lets a window's procedure
 * be swapped. The system calls ProgramWindowProc, which asks CurrentProcedure what to run: a
 * subclass kept as a property of the window, else the procedure recorded for its class atom.
 * System procedures given out as WNDPROC are remembered in a set, because they have to be called
 * through the system.
 */
#include "platform/win32/windows/procedures.h"
#include "platform/win32/accessibility/accessible_window.h"
#include "platform/win32/windows/full_screen.h"

namespace {

constexpr const win::WCHAR* SubclassProperty = L"LumeraProcedure";

std::map<win::ATOM, WNDPROC>& ClassProcedures() {
    static std::map<win::ATOM, WNDPROC> procedures;
    return procedures;
}

// The system's procedures (of the controls) handed to the program in our type.
std::set<WNDPROC>& SystemProcedures() {
    static std::set<WNDPROC> procedures;
    return procedures;
}

// The cast changes only the type: the pointer keeps the system's calling convention, so it is
// recorded for CallProcedure to tell apart.
WNDPROC AsOurs(win::WNDPROC procedure) {
    auto ours = reinterpret_cast<WNDPROC>(procedure);
    SystemProcedures().insert(ours);
    return ours;
}

bool IsSystemProcedure(WNDPROC procedure) {
    return SystemProcedures().count(procedure) != 0;
}

WNDPROC SubclassProcedure(win::HWND window) {
    return reinterpret_cast<WNDPROC>(win::GetPropW(window, SubclassProperty));
}

// Null for a window whose class was not recorded with SetClassProcedure.
WNDPROC ClassProcedure(win::HWND window) {
    auto atom = static_cast<win::ATOM>(win::GetClassWord(window, GCW_ATOM));
    auto found = ClassProcedures().find(atom);
    return found != ClassProcedures().end() ? found->second : nullptr;
}

win::WNDPROC InstalledProcedure(win::HWND window) {
    return reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrW(window, GWLP_WNDPROC));
}

} // namespace

win::LRESULT CALLBACK ProgramWindowProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                        win::LPARAM lParam) {
    // The last message a window gets, so state kept under its handle is dropped here; during the
    // earlier WM_DESTROY the normal place can still be found.
    if (message == WM_NCDESTROY) {
        ForgetAccessibleWindow(window);
        ForgetFullScreen(window);
    }
    if (message == WM_GETOBJECT) {
        // A zero answer lets the request go on to the window's procedure.
        if (win::LRESULT answer = AnswerAccessibleObjectRequest(window, wParam, lParam)) {
            return answer;
        }
    }
    WNDPROC procedure = CurrentProcedure(window);
    if (!procedure || IsSystemProcedure(procedure)) {
        return win::DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = procedure(Ours(window), message, wParam, lParam);
    // Reached only when a program procedure handled the paint; windows left to DefWindowProcW
    // returned above and do not count.
    if (message == WM_PAINT) {
        NoteClientAreaShown(Ours(window));
    }
    return result;
}

void SetClassProcedure(win::ATOM atom, WNDPROC procedure) {
    ClassProcedures()[atom] = procedure;
}

WNDPROC CurrentProcedure(win::HWND window) {
    if (WNDPROC subclass = SubclassProcedure(window)) {
        return subclass;
    }
    win::WNDPROC installed = InstalledProcedure(window);
    // With our entry point installed and no subclass, the class's procedure is in force; another
    // pointer is the system's.
    if (installed == ProgramWindowProc) {
        return ClassProcedure(window);
    }
    return installed ? AsOurs(installed) : nullptr;
}

WNDPROC ReplaceProcedure(win::HWND window, WNDPROC procedure) {
    // Read before anything changes, since afterwards it would give the new procedure. For a
    // control this also records the system's one, so that handing it back later is recognized
    // below.
    WNDPROC previous = CurrentProcedure(window);
    if (!previous || !procedure) {
        return nullptr;
    }
    if (IsSystemProcedure(procedure)) {
        win::RemovePropW(window, SubclassProperty);
        win::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(procedure));
        return previous;
    }
    // The property is set before the entry point is switched, so that ProgramWindowProc finds the
    // subclass from its first message on. A second subclass only overwrites the property.
    win::SetPropW(window, SubclassProperty, reinterpret_cast<win::HANDLE>(procedure));
    if (InstalledProcedure(window) != ProgramWindowProc) {
        win::SetWindowLongPtrW(window, GWLP_WNDPROC,
                               reinterpret_cast<win::LONG_PTR>(ProgramWindowProc));
    }
    return previous;
}

LRESULT CallProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!procedure) {
        return 0;
    }
    if (IsSystemProcedure(procedure)) {
        return win::CallWindowProcW(reinterpret_cast<win::WNDPROC>(procedure), Real(window),
                                    message, wParam, lParam);
    }
    return procedure(window, message, wParam, lParam);
}
