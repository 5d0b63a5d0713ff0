// Inside the win32 backend only: the few functions of COM (ole32.dll), OLE Automation
// (oleaut32.dll) and Active Accessibility (oleacc.dll) the program calls, under their system
// names. Each library is loaded the first time one of its functions is called: only a screen
// reader or the speech engine needs them, never the first window. A function that cannot be
// found fails as the system's does when it has no memory.
#pragma once

#include "platform/win32/windows_api.h"

namespace win {
#include <ole2.h>
} // namespace win

namespace ole {

win::HRESULT CoInitializeEx(void* reserved, win::DWORD model);
win::HRESULT CoCreateInstance(const win::CLSID& type, win::IUnknown* outer, win::DWORD context,
                              const win::IID& kind, void** object);
void CoTaskMemFree(void* block);

win::BSTR SysAllocStringLen(const win::OLECHAR* text, win::UINT length);
win::UINT SysStringLen(win::BSTR text);
win::SAFEARRAY* SafeArrayCreateVector(win::VARTYPE type, win::LONG lowest, win::ULONG count);
win::HRESULT SafeArrayPutElement(win::SAFEARRAY* array, win::LONG* index, void* element);
win::HRESULT VarCmp(win::VARIANT* left, win::VARIANT* right, win::LCID locale, win::ULONG flags);
win::HRESULT VariantClear(win::VARIANT* value);

win::HRESULT CreateStdAccessibleObject(win::HWND window, win::LONG object, const win::IID& kind,
                                       void** accessible);
win::LRESULT LresultFromObject(const win::IID& kind, win::WPARAM wParam, win::IUnknown* object);

} // namespace ole
