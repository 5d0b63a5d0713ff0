/*
 * Forwards each call to the system function of the same name, which LateBound finds on the first
 * call and a static in the wrapper keeps. The outcome of that search lasts for the run, so a
 * missing function is not looked for again. A wrapper that found nothing fails in the way its
 * return type allows: NoMemory for a result code, null for a pointer, 0 for a length.
 */
#include "platform/win32/system/ole_libraries.h"
#include "platform/win32/system/late_binding.h"

namespace win {
#include <oleacc.h>
} // namespace win

namespace {

// The top bit is set, so the value is negative as an HRESULT and FAILED is true of it.
constexpr auto NoMemory = static_cast<win::HRESULT>(0x8007000E);
constexpr const wchar_t* Com = L"ole32.dll";
constexpr const wchar_t* Automation = L"oleaut32.dll";
constexpr const wchar_t* Accessibility = L"oleacc.dll";

} // namespace

namespace ole {

win::HRESULT CoInitializeEx(void* reserved, win::DWORD model) {
    // decltype takes the signature and calling convention from the system's header without using
    // the function, so no link to the library arises.
    static const auto found = LateBound<decltype(win::CoInitializeEx)>(Com, "CoInitializeEx");
    return found ? found(reserved, model) : NoMemory;
}

win::HRESULT CoCreateInstance(const win::CLSID& type, win::IUnknown* outer, win::DWORD context,
                              const win::IID& kind, void** object) {
    static const auto found = LateBound<decltype(win::CoCreateInstance)>(Com, "CoCreateInstance");
    // The system's function also clears the object when it fails, so a caller may test the pointer
    // instead of the result.
    if (!found) {
        *object = nullptr;
        return NoMemory;
    }
    return found(type, outer, context, kind, object);
}

void CoTaskMemFree(void* block) {
    static const auto found = LateBound<decltype(win::CoTaskMemFree)>(Com, "CoTaskMemFree");
    if (found) {
        found(block);
    }
}

win::BSTR SysAllocStringLen(const win::OLECHAR* text, win::UINT length) {
    static const auto found =
        LateBound<decltype(win::SysAllocStringLen)>(Automation, "SysAllocStringLen");
    return found ? found(text, length) : nullptr;
}

win::UINT SysStringLen(win::BSTR text) {
    static const auto found = LateBound<decltype(win::SysStringLen)>(Automation, "SysStringLen");
    return found ? found(text) : 0;
}

win::SAFEARRAY* SafeArrayCreateVector(win::VARTYPE type, win::LONG lowest, win::ULONG count) {
    static const auto found =
        LateBound<decltype(win::SafeArrayCreateVector)>(Automation, "SafeArrayCreateVector");
    return found ? found(type, lowest, count) : nullptr;
}

win::HRESULT SafeArrayPutElement(win::SAFEARRAY* array, win::LONG* index, void* element) {
    static const auto found =
        LateBound<decltype(win::SafeArrayPutElement)>(Automation, "SafeArrayPutElement");
    return found ? found(array, index, element) : NoMemory;
}

win::HRESULT VarCmp(win::VARIANT* left, win::VARIANT* right, win::LCID locale, win::ULONG flags) {
    // The system's header adds overloads of its own, so the type is named.
    using Compare = win::HRESULT WINAPI(win::VARIANT*, win::VARIANT*, win::LCID, win::ULONG);
    static const auto found = LateBound<Compare>(Automation, "VarCmp");
    return found ? found(left, right, locale, flags) : NoMemory;
}

win::HRESULT VariantClear(win::VARIANT* value) {
    static const auto found = LateBound<decltype(win::VariantClear)>(Automation, "VariantClear");
    return found ? found(value) : NoMemory;
}

win::HRESULT CreateStdAccessibleObject(win::HWND window, win::LONG object, const win::IID& kind,
                                       void** accessible) {
    static const auto found = LateBound<decltype(win::CreateStdAccessibleObject)>(
        Accessibility, "CreateStdAccessibleObject");
    // When the function is missing, accessible is not written; read it only after a successful
    // result.
    return found ? found(window, object, kind, accessible) : NoMemory;
}

win::LRESULT LresultFromObject(const win::IID& kind, win::WPARAM wParam, win::IUnknown* object) {
    static const auto found =
        LateBound<decltype(win::LresultFromObject)>(Accessibility, "LresultFromObject");
    // NoMemory stays negative when widened to LRESULT, and a negative value is how the system's
    // function reports an error too.
    return found ? found(kind, wParam, object) : NoMemory;
}

} // namespace ole
