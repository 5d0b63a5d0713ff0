// Inside the win32 backend only: the UI Automation provider interfaces and the few identifiers the
// view's provider uses, declared here from the documented interface definitions (the compiler's
// runtime ships neither their header nor an import library; the functions are looked up in
// uiautomationcore.dll when a screen reader first asks).
#pragma once

#include "platform/win32/windows_api.h"

namespace win {
#include <ole2.h>
} // namespace win

namespace automation {

using win::HRESULT;

// Identifiers of patterns, properties, control types, text attributes and events.
constexpr int TextPatternId = 10014;
// Property ids arrive in ElementProvider::GetPropertyValue as plain ints. UI Automation fixes the
// numbers, so a mistyped digit still compiles but answers a different question.
constexpr int ControlTypePropertyId = 30003;
constexpr int NamePropertyId = 30005;
constexpr int HasKeyboardFocusPropertyId = 30008;
constexpr int IsKeyboardFocusablePropertyId = 30009;
constexpr int IsControlElementPropertyId = 30016;
constexpr int IsContentElementPropertyId = 30017;
constexpr int IsTextPatternAvailablePropertyId = 30040;
constexpr int DocumentControlTypeId = 50030;
// Text attribute ids arrive in TextRangeProvider::GetAttributeValue. The view's provider answers
// these six and reports other ids as not supported.
constexpr int BackgroundColorAttributeId = 40001;
constexpr int FontNameAttributeId = 40005;
constexpr int FontSizeAttributeId = 40006;
constexpr int FontWeightAttributeId = 40007;
constexpr int ForegroundColorAttributeId = 40008;
constexpr int IsReadOnlyAttributeId = 40015;
// Event ids go the other way: the provider raises them when the text, caret or selection has
// changed.
constexpr int TextSelectionChangedEventId = 20014;
constexpr int TextChangedEventId = 20015;

// The object id WM_GETOBJECT carries when UI Automation asks a window for its provider.
constexpr long RootObjectId = -25;

// Provider options are bit flags and are combined with |: 0x1 | 0x20 gives 0x21.
constexpr int ServerSideProvider = 0x1;
constexpr int UseComThreading = 0x20;
constexpr int SupportedTextSelectionSingle = 1;

// The values cross the COM boundary as ints, so both the numbers and their order must stay.
enum TextUnit {
    Character = 0,
    Format = 1,
    Word = 2,
    Line = 3,
    Paragraph = 4,
    Page = 5,
    Document = 6
};
enum Endpoint { Start = 0, End = 1 };

// Passed by value to RangeFromPoint, so its size and field order are part of the call's binary
// layout.
struct Point {
    double x;
    double y;
};

// {d6dd68d1-86fd-4332-8666-9abedea2d24c}
constexpr win::IID IID_ElementProvider{
    0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
// {3589c92c-63f3-4367-99bb-ada653b77cf2}
constexpr win::IID IID_TextProvider{
    0x3589c92c, 0x63f3, 0x4367, {0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7, 0x7c, 0xf2}};
// {5347ad7b-c355-46f8-aff5-909033582f63}
constexpr win::IID IID_TextRangeProvider{
    0x5347ad7b, 0xc355, 0x46f8, {0xaf, 0xf5, 0x90, 0x90, 0x33, 0x58, 0x2f, 0x63}};

// IRawElementProviderSimple
struct ElementProvider : win::IUnknown {
    // The declaration order is the vtable order: after IUnknown's three slots this method is the
    // fourth. Reordering, inserting or removing a virtual method in these interfaces makes UI
    // Automation call the wrong function.
    virtual HRESULT STDMETHODCALLTYPE get_ProviderOptions(int* options) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPatternProvider(int pattern, win::IUnknown** provider) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropertyValue(int property, win::VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(ElementProvider** host) = 0;
};

// TextProvider names this type in its signatures before the full definition below.
struct TextRangeProvider;

// ITextProvider
struct TextProvider : win::IUnknown {
    // The provider creates the array and the caller destroys it; each element is an IUnknown
    // pointer to a range.
    virtual HRESULT STDMETHODCALLTYPE GetSelection(win::SAFEARRAY** ranges) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(win::SAFEARRAY** ranges) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromChild(ElementProvider* child,
                                                     TextRangeProvider** range) = 0;
    // The point is in screen coordinates, not client coordinates.
    virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(Point point, TextRangeProvider** range) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(TextRangeProvider** range) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(int* selection) = 0;
};

// ITextRangeProvider
struct TextRangeProvider : win::IUnknown {
    // A range handed out through an out parameter carries a reference that the caller must
    // release.
    virtual HRESULT STDMETHODCALLTYPE Clone(TextRangeProvider** copy) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compare(TextRangeProvider* other, win::BOOL* same) = 0;
    // The order is negative when this range's endpoint comes first, 0 when both are at the same
    // place and positive when it comes later.
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(Endpoint endpoint, TextRangeProvider* other,
                                                       Endpoint otherEndpoint, int* order) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(TextUnit unit) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAttribute(int attribute, win::VARIANT value,
                                                    win::BOOL backward,
                                                    TextRangeProvider** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindText(win::BSTR text, win::BOOL backward,
                                               win::BOOL ignoreCase, TextRangeProvider** found) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(int attribute, win::VARIANT* value) = 0;
    // The array holds doubles, four for each rectangle: left, top, width and height, in screen
    // coordinates.
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(win::SAFEARRAY** rectangles) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(ElementProvider** element) = 0;
    // A maxLength of -1 asks for the whole text; the caller frees the returned string.
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, win::BSTR* text) = 0;
    // The moved count carries the sign of the direction and may be smaller in size than count when
    // the text ends first.
    virtual HRESULT STDMETHODCALLTYPE Move(TextUnit unit, int count, int* moved) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(Endpoint endpoint, TextUnit unit,
                                                         int count, int* moved) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByRange(Endpoint endpoint,
                                                          TextRangeProvider* other,
                                                          Endpoint otherEndpoint) = 0;
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE ScrollIntoView(win::BOOL alignToTop) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetChildren(win::SAFEARRAY** children) = 0;
};

} // namespace automation
