// Inside the win32 backend: system functions of libraries the first window does not need, found
// the first time they are called. Linking those libraries would load them, and the libraries they
// load in turn, before the window is shown; under Wine that took longer than the whole rest of a
// start.
#pragma once

#include "platform/win32/windows_api.h"

// The function of that name in the library, which is loaded for it; none where either is missing.
// A caller keeps what it found in a static of its own, so the search is made once.
template <typename Function> Function* LateBound(const wchar_t* library, const char* name) {
    win::HMODULE module = win::GetModuleHandleW(library);
    if (!module) {
        module = win::LoadLibraryW(library);
    }
    return module ? reinterpret_cast<Function*>(
                        reinterpret_cast<void*>(win::GetProcAddress(module, name)))
                  : nullptr;
}
