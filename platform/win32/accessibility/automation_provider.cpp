// The view's UI Automation provider. A range is two offsets into the document's text, the end
// exclusive; a degenerate range is a place between characters (the caret). Nothing is cached:
// every call reads the content afresh through the procedures the program registered, so a range
// stays valid as the reader scrolls. Units are boundaries in the text: every character, the starts
// of words, the rows as drawn (lines), the starts after line ends (paragraphs), screenfuls of rows
// (pages) and the whole text. Rectangles cover the characters on screen, one per row.
#include "platform/win32/accessibility/automation_provider.h"
#include "platform/win32/accessibility/exposed_areas.h"
#include "platform/win32/system/ole_libraries.h"

#include <algorithm>
#include <cwctype>

namespace {

using automation::Endpoint;
using automation::TextUnit;

// Failure codes have the top bit set, which makes them negative as an HRESULT. The literals are
// too large for a signed 32-bit value, hence the casts below.
constexpr win::HRESULT Done = 0;
constexpr auto NotImplemented = static_cast<win::HRESULT>(0x80004001);
constexpr auto BadArgument = static_cast<win::HRESULT>(0x80070057);
constexpr auto Gone = static_cast<win::HRESULT>(0x80040201); // UIA_E_ELEMENTNOTAVAILABLE
constexpr auto NoMemory = static_cast<win::HRESULT>(0x8007000E);

// The functions of uiautomationcore.dll, found when a screen reader first asks.
struct AutomationCore {
    // Each pointer stays null when the library or the function is missing, so callers test a
    // pointer before they call through it.
    win::LRESULT(WINAPI* returnProvider)(win::HWND, win::WPARAM, win::LPARAM,
                                         automation::ElementProvider*) = nullptr;
    win::HRESULT(WINAPI* hostProvider)(win::HWND, automation::ElementProvider**) = nullptr;
    win::HRESULT(WINAPI* raiseEvent)(automation::ElementProvider*, int) = nullptr;
    win::HRESULT(WINAPI* notSupported)(win::IUnknown**) = nullptr;
    win::HRESULT(WINAPI* mixed)(win::IUnknown**) = nullptr;
};

// The function type is deduced from the field that receives the address, so the field's signature
// must match the real export. A name that isn't found stores null.
template <typename Function> void Find(win::HMODULE module, const char* name, Function* function) {
    *function =
        reinterpret_cast<Function>(reinterpret_cast<void*>(win::GetProcAddress(module, name)));
}

// The lookup runs once, on the first call, and its result serves for the rest of the process,
// failed or not. The library is never unloaded, because the stored pointers lead into it.
const AutomationCore& Core() {
    static const AutomationCore core = [] {
        AutomationCore found;
        if (win::HMODULE module = win::LoadLibraryW(L"uiautomationcore.dll")) {
            Find(module, "UiaReturnRawElementProvider", &found.returnProvider);
            Find(module, "UiaHostProviderFromHwnd", &found.hostProvider);
            Find(module, "UiaRaiseAutomationEvent", &found.raiseEvent);
            Find(module, "UiaGetReservedNotSupportedValue", &found.notSupported);
            Find(module, "UiaGetReservedMixedAttributeValue", &found.mixed);
        }
        return found;
    }();
    return core;
}

// The document as it stands now.
struct Reading {
    AccessibleContent content;
    // Borrowed from the table of exposed areas and null when the window has none; a Reading is
    // meant to live no longer than one call.
    const AccessibleClientArea* area = nullptr;
    int Length() const { return static_cast<int>(content.text.size()); }
};

// With no exposed area or no content procedure the content keeps its default state, so callers can
// work with the empty text and test area only where they need its procedures.
Reading Read(win::HWND window) {
    Reading reading;
    reading.area = ExposedArea(window);
    if (reading.area && reading.area->content) {
        reading.area->content(Ours(window), &reading.content);
    }
    return reading;
}

// The extent is in client pixels; GetBoundingRectangles converts it to screen coordinates. The
// result is false when there is no procedure to ask, as for a character out of view.
bool OnScreen(win::HWND window, const Reading& reading, int offset, RECT* extent) {
    return reading.area && reading.area->characterExtent &&
           reading.area->characterExtent(Ours(window), offset, extent);
}

// The rows on screen, as indexes into content.rows: first and one past the last; equal for none.
std::pair<int, int> RowsOnScreen(win::HWND window, const Reading& reading) {
    const std::vector<int>& rows = reading.content.rows;
    int first = -1;
    int last = -1;
    // A row counts as on screen when its first character has an extent. With rows 3 to 7 in view,
    // first is 3 and last is 7, and the result is {3, 8}.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        RECT extent{};
        if (OnScreen(window, reading, rows[i], &extent)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

// Only the space and the line feed separate words; a tab, for instance, counts as part of a word.
bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\n';
}

// The unit's boundaries in the text, in order, from 0 to its length.
std::vector<int> Boundaries(win::HWND window, const Reading& reading, TextUnit unit) {
    const std::u16string& text = reading.content.text;
    const int length = reading.Length();
    std::vector<int> found{0};
    // Keeps the list strictly ascending, which the binary searches in Floor, Next and Previous
    // rely on. Duplicates, offsets out of order and offsets at or past the end are dropped; the
    // end itself is added once, after the switch.
    auto add = [&](int offset) {
        if (offset > found.back() && offset < length) {
            found.push_back(offset);
        }
    };
    switch (unit) {
    case automation::Character:
        for (int i = 1; i < length; ++i) {
            add(i);
        }
        break;
    case automation::Word:
        // A word runs from its first letter to the start of the next word, so it includes the
        // spaces after it. "ab  cd\nef" gives 0, 4, 7 and the end, 9.
        for (int i = 1; i < length; ++i) {
            if (!IsSpace(text[i]) && IsSpace(text[i - 1])) {
                add(i);
            }
        }
        break;
    case automation::Format:
        for (const AccessibleRun& run : reading.content.runs) {
            add(run.start);
        }
        break;
    case automation::Line:
        for (int row : reading.content.rows) {
            add(row);
        }
        break;
    case automation::Page: {
        const auto [first, last] = RowsOnScreen(window, reading);
        // Pages are counted from the first row of the text, not from the scroll position: with 10
        // rows on screen they start at rows 0, 10, 20 and so on. At least 1, or the loop below
        // would never advance when no row is visible.
        const int step = std::max(last - first, 1);
        const std::vector<int>& rows = reading.content.rows;
        for (std::size_t i = 0; i < rows.size(); i += step) {
            add(rows[i]);
        }
        break;
    }
    case automation::Paragraph:
        // For "a\nb\n" the starts are 0 and 2. The offset after the last line feed is 4, the
        // length, which add refuses, so no empty paragraph appears there.
        for (int i = 0; i < length; ++i) {
            if (text[i] == u'\n') {
                add(i + 1);
            }
        }
        break;
    case automation::Document: break;
    }
    // An empty text keeps the single boundary 0; adding its length too would put 0 in the list
    // twice.
    if (length > 0) {
        found.push_back(length);
    }
    return found;
}

// The last boundary at or before the offset. With boundaries 0, 3, 6, 8, both 3 and 5 give 3.
int Floor(const std::vector<int>& boundaries, int offset) {
    auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return after == boundaries.begin() ? 0 : *(after - 1);
}

// The first boundary strictly after the offset, or the last one when there is none. With 0, 3, 6,
// 8, both 3 and 5 give 6, and 8 stays 8. The list must not be empty; Boundaries puts 0 in it
// first.
int Next(const std::vector<int>& boundaries, int offset) {
    auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return after == boundaries.end() ? boundaries.back() : *after;
}

// The last boundary strictly before the offset, or 0. With 0, 3, 6, 8, the offset 5 gives 3 and 3
// gives 0; lower_bound, unlike upper_bound in Floor, is what skips an offset that is itself a
// boundary.
int Previous(const std::vector<int>& boundaries, int offset) {
    auto at = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    return at == boundaries.begin() ? 0 : *(at - 1);
}

// The length is passed explicitly, so a null character doesn't cut the text short. Whoever
// receives the string must free it; the result is null when memory runs out.
win::BSTR ToBstr(const std::u16string& text) {
    return ole::SysAllocStringLen(reinterpret_cast<const win::OLECHAR*>(text.data()),
                                  static_cast<win::UINT>(text.size()));
}

void SetBool(win::VARIANT* value, bool on) {
    value->vt = win::VT_BOOL;
    value->boolVal = static_cast<win::VARIANT_BOOL>(on ? -1 : 0); // VARIANT_TRUE, VARIANT_FALSE
}

void SetInt(win::VARIANT* value, long number) {
    value->vt = win::VT_I4;
    value->lVal = number;
}

// Puts one of UI Automation's marker objects into the value, and the reference goes with it. When
// the function is missing or fails the value is left untouched, so callers set it to VT_EMPTY
// beforehand.
void SetReserved(win::VARIANT* value, win::HRESULT(WINAPI* reserved)(win::IUnknown**)) {
    win::IUnknown* object = nullptr;
    if (reserved && reserved(&object) == Done && object) {
        value->vt = win::VT_UNKNOWN;
        value->punkVal = object;
    }
}

class Document;

// Holds a counted reference to its Document, which is how it finds the window, and otherwise only
// two offsets. The offsets may be out of date when a call comes in, so methods that index the text
// clamp them to the fresh Reading first.
class Range : public automation::TextRangeProvider {
  public:
    Range(Document* document, int start, int end);

    win::HRESULT STDMETHODCALLTYPE QueryInterface(const win::IID& id, void** object) override {
        if (id == win::IID_IUnknown || id == automation::IID_TextRangeProvider) {
            *object = static_cast<automation::TextRangeProvider*>(this);
            AddRef();
            return Done;
        }
        *object = nullptr;
        return static_cast<win::HRESULT>(0x80004002); // E_NOINTERFACE
    }
    win::ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    win::ULONG STDMETHODCALLTYPE Release() override;

    win::HRESULT STDMETHODCALLTYPE Clone(automation::TextRangeProvider** copy) override {
        *copy = new Range(document_, start_, end_);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE Compare(automation::TextRangeProvider* other,
                                           win::BOOL* same) override {
        // The offsets are reachable only in this class, so a null pointer or another
        // implementation of the interface is refused as a bad argument.
        const Range* range = dynamic_cast<Range*>(other);
        *same = range && range->start_ == start_ && range->end_ == end_;
        return range ? Done : BadArgument;
    }
    win::HRESULT STDMETHODCALLTYPE CompareEndpoints(Endpoint endpoint,
                                                    automation::TextRangeProvider* other,
                                                    Endpoint otherEndpoint, int* order) override {
        const Range* range = dynamic_cast<Range*>(other);
        if (!range) {
            return BadArgument;
        }
        *order = At(endpoint) - range->At(otherEndpoint);
        return Done;
    }
    // The range becomes the one unit that holds its start.
    win::HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(TextUnit unit) override {
        const Reading reading = Now();
        // Boundaries and clamping use the same Reading; two separate reads could disagree if the
        // content changed between them.
        const std::vector<int> boundaries = Boundaries(Window(), reading, unit);
        Clamp(reading);
        // Only the start decides the unit, and the old end is dropped. With word boundaries 0, 3,
        // 6, 8, the range 4 to 7 becomes 3 to 6.
        start_ = Floor(boundaries, start_);
        end_ = Next(boundaries, start_);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE FindAttribute(int, win::VARIANT, win::BOOL,
                                                 automation::TextRangeProvider** found) override {
        *found = nullptr;
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE FindText(win::BSTR wanted, win::BOOL backward,
                                            win::BOOL ignoreCase,
                                            automation::TextRangeProvider** found) override;
    win::HRESULT STDMETHODCALLTYPE GetAttributeValue(int attribute, win::VARIANT* value) override;
    win::HRESULT STDMETHODCALLTYPE GetBoundingRectangles(win::SAFEARRAY** rectangles) override;
    win::HRESULT STDMETHODCALLTYPE
    GetEnclosingElement(automation::ElementProvider** element) override;
    win::HRESULT STDMETHODCALLTYPE GetText(int maxLength, win::BSTR* text) override {
        const Reading reading = Now();
        Clamp(reading);
        int length = end_ - start_;
        // A negative limit means the whole range, while 0 gives an empty string.
        if (maxLength >= 0) {
            length = std::min(length, maxLength);
        }
        *text = ToBstr(reading.content.text.substr(start_, length));
        return *text ? Done : NoMemory;
    }
    win::HRESULT STDMETHODCALLTYPE Move(TextUnit unit, int count, int* moved) override {
        const bool degenerate = start_ == end_;
        const Reading reading = Now();
        const std::vector<int> boundaries = Boundaries(Window(), reading, unit);
        Clamp(reading);
        // A range with text first snaps to the start of its unit, so going back one from the
        // middle of a word reaches the word before. A caret going back isn't snapped: from 4, with
        // boundaries 0, 3, 6, 8, it lands on 3, and snapping first would carry it on to 0.
        if (count > 0 || !degenerate) {
            start_ = Floor(boundaries, start_);
        }
        *moved = Step(boundaries, &start_, count);
        // A unit starts before the end of the text: a range of one cannot move onto the end.
        if (!degenerate && *moved > 0 && start_ == reading.Length()) {
            // With boundaries 0, 3, 6, 8, moving the range 3 to 6 by two steps reaches 8, the end.
            // The start goes back to 6 and one step is taken off the count, so the caller hears 1
            // and gets the last unit, 6 to 8.
            start_ = Previous(boundaries, start_);
            --*moved;
        }
        end_ = degenerate ? start_ : Next(boundaries, start_);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(Endpoint endpoint, TextUnit unit, int count,
                                                      int* moved) override {
        const Reading reading = Now();
        const std::vector<int> boundaries = Boundaries(Window(), reading, unit);
        Clamp(reading);
        // A reference, so that Step changes the range's own endpoint.
        int& at = endpoint == automation::Start ? start_ : end_;
        *moved = Step(boundaries, &at, count);
        KeepInOrder(endpoint);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE MoveEndpointByRange(Endpoint endpoint,
                                                       automation::TextRangeProvider* other,
                                                       Endpoint otherEndpoint) override {
        const Range* range = dynamic_cast<Range*>(other);
        if (!range) {
            return BadArgument;
        }
        (endpoint == automation::Start ? start_ : end_) = range->At(otherEndpoint);
        // The copied offset may lie beyond this range's other endpoint, which then has to follow.
        KeepInOrder(endpoint);
        return Done;
    }
    // A degenerate range selected puts the caret there.
    win::HRESULT STDMETHODCALLTYPE Select() override {
        const Reading reading = Now();
        if (!reading.area) {
            return Gone;
        }
        if (start_ == end_ && reading.area->moveCaret) {
            reading.area->moveCaret(Ours(Window()), start_);
        } else if (reading.area->select) {
            reading.area->select(Ours(Window()), start_, end_);
        }
        return Done;
    }
    // The view has one selection: adding a range replaces it.
    win::HRESULT STDMETHODCALLTYPE AddToSelection() override { return Select(); }
    win::HRESULT STDMETHODCALLTYPE RemoveFromSelection() override {
        const Reading reading = Now();
        if (reading.area && reading.area->select) {
            // An empty selection at the range's start stands for no selection.
            reading.area->select(Ours(Window()), start_, start_);
        }
        return reading.area ? Done : Gone;
    }
    win::HRESULT STDMETHODCALLTYPE ScrollIntoView(win::BOOL) override {
        const Reading reading = Now();
        if (reading.area && reading.area->scrollTo) {
            reading.area->scrollTo(Ours(Window()), start_, end_);
        }
        return reading.area ? Done : Gone;
    }
    win::HRESULT STDMETHODCALLTYPE GetChildren(win::SAFEARRAY** children) override {
        *children = ole::SafeArrayCreateVector(win::VT_UNKNOWN, 0, 0);
        return *children ? Done : NoMemory;
    }

    int At(Endpoint endpoint) const { return endpoint == automation::Start ? start_ : end_; }

  private:
    virtual ~Range() = default;
    win::HWND Window() const;
    Reading Now() const { return Read(Window()); }

    void Clamp(const Reading& reading) {
        // The start comes first because it is the lower limit for the end. With a text of length
        // 10, the range 12 to 20 becomes 10 to 10.
        start_ = std::clamp(start_, 0, reading.Length());
        end_ = std::clamp(end_, start_, reading.Length());
    }
    void KeepInOrder(Endpoint moved) {
        // The endpoint just moved wins and the other is pulled to it. If the start moves to 9
        // while the end is 5, both become 9 and the range is degenerate.
        if (start_ > end_) {
            (moved == automation::Start ? end_ : start_) =
                moved == automation::Start ? start_ : end_;
        }
    }
    // Moves an offset by count boundaries; how many it moved.
    static int Step(const std::vector<int>& boundaries, int* offset, int count) {
        // Stops early at either end of the text. With boundaries 0, 3, 6, 8, five steps forward
        // from 3 reach 8 and return 2; two steps back from 4 go through 3 to 0 and return -2.
        int moved = 0;
        for (; count > 0 && *offset < boundaries.back(); --count, ++moved) {
            *offset = Next(boundaries, *offset);
        }
        for (; count < 0 && *offset > 0; ++count, --moved) {
            *offset = Previous(boundaries, *offset);
        }
        return moved;
    }

    Document* document_;
    int start_;
    int end_;
    // Starts at 1 for whoever called new; methods that return a new range pass that reference on
    // to the caller.
    win::ULONG references_ = 1;
};

// The element of the client area: a document named by the content's name, with the Text pattern.
class Document : public automation::ElementProvider, public automation::TextProvider {
  public:
    explicit Document(win::HWND window) : window_(window) {}

    win::HRESULT STDMETHODCALLTYPE QueryInterface(const win::IID& id, void** object) override {
        // Both bases derive from IUnknown, so the object contains two of them. COM requires one
        // identity, and a request for IUnknown must therefore always give the same one, here the
        // ElementProvider's.
        if (id == win::IID_IUnknown || id == automation::IID_ElementProvider) {
            *object = static_cast<automation::ElementProvider*>(this);
        } else if (id == automation::IID_TextProvider) {
            *object = static_cast<automation::TextProvider*>(this);
        } else {
            *object = nullptr;
            return static_cast<win::HRESULT>(0x80004002); // E_NOINTERFACE
        }
        AddRef();
        return Done;
    }
    // One count serves both interfaces, since this override stands in for the AddRef of either
    // base.
    win::ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    win::ULONG STDMETHODCALLTYPE Release() override {
        const win::ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    win::HRESULT STDMETHODCALLTYPE get_ProviderOptions(int* options) override {
        *options = automation::ServerSideProvider | automation::UseComThreading;
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE GetPatternProvider(int pattern,
                                                      win::IUnknown** provider) override {
        *provider = nullptr;
        // The Text pattern is this same object through its other base. After the window has gone
        // the answer is null with success, which means the pattern isn't available.
        if (pattern == automation::TextPatternId && window_) {
            *provider = static_cast<automation::TextProvider*>(this);
            AddRef();
        }
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE GetPropertyValue(int property, win::VARIANT* value) override {
        // VT_EMPTY is the answer for a property this provider doesn't supply, so the default case
        // below needs no more than this.
        value->vt = win::VT_EMPTY;
        if (!window_) {
            return Gone;
        }
        switch (property) {
        case automation::ControlTypePropertyId:
            SetInt(value, automation::DocumentControlTypeId);
            break;
        case automation::NamePropertyId: {
            const Reading reading = Read(window_);
            // A content without a name leaves the value empty instead of giving an empty string.
            if (!reading.content.name.empty()) {
                value->vt = win::VT_BSTR;
                value->bstrVal = ToBstr(reading.content.name);
            }
            break;
        }
        case automation::HasKeyboardFocusPropertyId:
            // GetFocus knows only the focus of the calling thread's own windows, so the answer
            // depends on being called on the window's thread.
            SetBool(value, win::GetFocus() == window_);
            break;
        case automation::IsKeyboardFocusablePropertyId:
        case automation::IsControlElementPropertyId:
        case automation::IsContentElementPropertyId:
        case automation::IsTextPatternAvailablePropertyId: SetBool(value, true); break;
        default: break;
        }
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(automation::ElementProvider** host) override {
        *host = nullptr;
        // The host provider supplies what the system knows about the window itself. Without a
        // window or the function, the host stays null and the call still succeeds.
        return window_ && Core().hostProvider ? Core().hostProvider(window_, host) : Done;
    }

    win::HRESULT STDMETHODCALLTYPE GetSelection(win::SAFEARRAY** ranges) override {
        const Reading reading = Read(window_);
        const AccessibleContent& content = reading.content;
        // Without a selection the caret is returned as a degenerate range, which is how a reader
        // learns where the caret is.
        const bool any = content.selectionEnd > content.selectionStart;
        return OneRange(any ? content.selectionStart : content.caret,
                        any ? content.selectionEnd : content.caret, ranges);
    }
    win::HRESULT STDMETHODCALLTYPE GetVisibleRanges(win::SAFEARRAY** ranges) override {
        const Reading reading = Read(window_);
        const auto [first, last] = RowsOnScreen(window_, reading);
        const std::vector<int>& rows = reading.content.rows;
        if (first == last) {
            *ranges = ole::SafeArrayCreateVector(win::VT_UNKNOWN, 0, 0);
            return *ranges ? Done : NoMemory;
        }
        // last is one past the last visible row, so its start is the exclusive end. With rows
        // starting at 0, 10, 20, 30 and the middle two visible, the range is 10 to 30; when the
        // final row is visible, the text's length ends it.
        const int end = last < static_cast<int>(rows.size()) ? rows[last] : reading.Length();
        return OneRange(rows[first], end, ranges);
    }
    win::HRESULT STDMETHODCALLTYPE RangeFromChild(automation::ElementProvider*,
                                                  automation::TextRangeProvider** range) override {
        *range = nullptr;
        return BadArgument; // the document has no children
    }
    win::HRESULT STDMETHODCALLTYPE RangeFromPoint(automation::Point point,
                                                  automation::TextRangeProvider** range) override {
        const Reading reading = Read(window_);
        win::POINT inside{static_cast<win::LONG>(point.x), static_cast<win::LONG>(point.y)};
        // UI Automation gives screen coordinates, while the program's procedure is given a point
        // in the client area.
        win::ScreenToClient(window_, &inside);
        int offset = -1;
        if (reading.area && reading.area->offsetAtPoint) {
            offset = reading.area->offsetAtPoint(Ours(window_), POINT{inside.x, inside.y});
        }
        // Away from every character, the nearest place is where reading goes on.
        offset = offset < 0 ? reading.content.caret : offset;
        *range = new Range(this, offset, offset);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE
    get_DocumentRange(automation::TextRangeProvider** range) override {
        *range = new Range(this, 0, Read(window_).Length());
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(int* selection) override {
        *selection = automation::SupportedTextSelectionSingle;
        return Done;
    }

    win::HWND Window() const { return window_; }
    // Called when the window goes. Ranges a reader still holds keep this object alive, and through
    // it they then find a null window instead of a handle that Windows may give to another one.
    void Forget() { window_ = nullptr; }

  private:
    virtual ~Document() = default;

    win::HRESULT OneRange(int start, int end, win::SAFEARRAY** ranges) {
        *ranges = ole::SafeArrayCreateVector(win::VT_UNKNOWN, 0, 1);
        if (!*ranges) {
            return NoMemory;
        }
        // The new range starts with one reference and SafeArrayPutElement takes another for the
        // array. Releasing ours leaves the array as sole owner, so destroying the array frees the
        // range.
        auto* range = new Range(this, start, end);
        win::LONG index = 0;
        ole::SafeArrayPutElement(*ranges, &index, static_cast<win::IUnknown*>(range));
        range->Release();
        return Done;
    }

    win::HWND window_;
    win::ULONG references_ = 1;
};

// An end before the start is raised to it, so a new range is never reversed. The reference taken
// here is given back in Release when the range's last one goes.
Range::Range(Document* document, int start, int end)
    : document_(document), start_(start), end_(std::max(start, end)) {
    document_->AddRef();
}

win::ULONG Range::Release() {
    const win::ULONG left = --references_;
    if (left == 0) {
        // The document may be deleted here if the window has gone and this was its last range, so
        // nothing may use document_ afterwards.
        document_->Release();
        delete this;
    }
    return left;
}

win::HWND Range::Window() const {
    return document_->Window();
}

win::HRESULT Range::GetEnclosingElement(automation::ElementProvider** element) {
    *element = document_;
    document_->AddRef();
    return Done;
}

win::HRESULT Range::FindText(win::BSTR wanted, win::BOOL backward, win::BOOL ignoreCase,
                             automation::TextRangeProvider** found) {
    *found = nullptr;
    const Reading reading = Now();
    Clamp(reading);
    std::u16string inside = reading.content.text.substr(start_, end_ - start_);
    std::u16string text(reinterpret_cast<const char16_t*>(wanted),
                        wanted ? ole::SysStringLen(wanted) : 0);
    if (text.empty()) {
        return Done;
    }
    if (ignoreCase) {
        // Lowers one UTF-16 unit at a time, so neither string changes length and a position in the
        // lowered text is also right in the original.
        auto lower = [](char16_t c) { return static_cast<char16_t>(std::towlower(c)); };
        std::transform(inside.begin(), inside.end(), inside.begin(), lower);
        std::transform(text.begin(), text.end(), text.begin(), lower);
    }
    const std::size_t at = backward ? inside.rfind(text) : inside.find(text);
    if (at != std::u16string::npos) {
        // The match is relative to the range. In the range 10 to 20, a four-character match at
        // position 3 becomes 13 to 17.
        const int start = start_ + static_cast<int>(at);
        *found = new Range(document_, start, start + static_cast<int>(text.size()));
    }
    return Done;
}

// The attribute of a run, as UI Automation gives it; false for one not supported.
bool RunAttribute(const AccessibleRun& run, int attribute, win::VARIANT* value) {
    switch (attribute) {
    case automation::FontNameAttributeId: {
        std::u16string family = run.family;
        // A run without a family reports the face name of the system's default GUI font, so the
        // reader still gets a real name.
        if (family.empty()) {
            win::LOGFONTW font{};
            win::GetObjectW(win::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
            family = reinterpret_cast<const char16_t*>(font.lfFaceName);
        }
        value->vt = win::VT_BSTR;
        value->bstrVal = ToBstr(family);
        return true;
    }
    case automation::FontSizeAttributeId:
        value->vt = win::VT_R8;
        value->dblVal = run.points > 0 ? run.points : 12; // the size a face left to Windows gets
        return true;
    case automation::FontWeightAttributeId: SetInt(value, run.weight); return true;
    case automation::ForegroundColorAttributeId:
        SetInt(value, static_cast<long>(run.colour));
        return true;
    case automation::BackgroundColorAttributeId:
        SetInt(value, static_cast<long>(run.background));
        return true;
    case automation::IsReadOnlyAttributeId: SetBool(value, true); return true;
    default: return false;
    }
}

win::HRESULT Range::GetAttributeValue(int attribute, win::VARIANT* value) {
    value->vt = win::VT_EMPTY;
    const Reading reading = Now();
    Clamp(reading);
    const AccessibleRun* first = nullptr;
    bool mixed = false;
    for (const AccessibleRun& run : reading.content.runs) {
        // Runs are half open. The range 3 to 8 touches runs 0 to 5 and 5 to 9 but not 9 to 12. A
        // caret at 5 touches only the run 5 to 9, so it reports the formatting of the character
        // after it.
        const bool touches = run.start <= start_ ? start_ < run.end : run.start < end_;
        if (!touches) {
            continue;
        }
        if (!first) {
            first = &run;
            continue;
        }
        // Comparing with the first run is enough: if each later run equals it, they all equal one
        // another. Both values are cleared after each comparison because a font name is an
        // allocated string.
        win::VARIANT a{};
        win::VARIANT b{};
        if (RunAttribute(*first, attribute, &a) && RunAttribute(run, attribute, &b)) {
            mixed = mixed || ole::VarCmp(&a, &b, 0, 0) != VARCMP_EQ;
        }
        ole::VariantClear(&a);
        ole::VariantClear(&b);
    }
    if (!first || !RunAttribute(*first, attribute, value)) {
        SetReserved(value, Core().notSupported);
    } else if (mixed) {
        // The value already holds the first run's attribute, possibly a string, which must be
        // freed before the marker object takes its place.
        ole::VariantClear(value);
        SetReserved(value, Core().mixed);
    }
    return Done;
}

win::HRESULT Range::GetBoundingRectangles(win::SAFEARRAY** rectangles) {
    const Reading reading = Now();
    Clamp(reading);
    std::vector<double> found;
    const std::vector<int>& rows = reading.content.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row ends where the next one starts, and the last one ends with the text.
        const int rowEnd = i + 1 < rows.size() ? rows[i + 1] : reading.Length();
        RECT row{};
        bool any = false;
        for (int offset = std::max(start_, rows[i]); offset < std::min(end_, rowEnd); ++offset) {
            RECT cell{};
            // Characters without an extent add nothing, so a row partly in view gets a rectangle
            // around its visible part only.
            if (!OnScreen(Window(), reading, offset, &cell)) {
                continue;
            }
            row = any ? RECT{std::min(row.left, cell.left), std::min(row.top, cell.top),
                             std::max(row.right, cell.right), std::max(row.bottom, cell.bottom)}
                      : cell;
            any = true;
        }
        // A row with no visible character in the range adds no rectangle. Cells from x 10 to 18
        // and 18 to 26 make one rectangle 16 wide; only its corner is converted, since width and
        // height are the same on the screen.
        if (any) {
            win::POINT corner{row.left, row.top};
            win::ClientToScreen(Window(), &corner);
            found.insert(found.end(), {double(corner.x), double(corner.y),
                                       double(row.right - row.left), double(row.bottom - row.top)});
        }
    }
    *rectangles = ole::SafeArrayCreateVector(win::VT_R8, 0, static_cast<win::ULONG>(found.size()));
    if (!*rectangles) {
        return NoMemory;
    }
    for (win::LONG i = 0; i < static_cast<win::LONG>(found.size()); ++i) {
        ole::SafeArrayPutElement(*rectangles, &i, &found[i]);
    }
    return Done;
}

// Each entry owns one reference to its Document, from the first request until
// ForgetAutomationProvider.
std::map<win::HWND, Document*>& Documents() {
    static std::map<win::HWND, Document*> documents;
    return documents;
}

} // namespace

automation::ElementProvider* DocumentProvider(win::HWND window) {
    const AccessibleClientArea* area = ExposedArea(window);
    // Checked before the map is touched, since indexing it would add an entry for a window that
    // has no document.
    if (!area || area->role != AccessibleRole::Document) {
        return nullptr;
    }
    Document*& document = Documents()[window];
    if (!document) {
        document = new Document(window); // the window's own reference, until it goes
    }
    // This second reference belongs to the caller, who must release it; the map keeps its own.
    document->AddRef();
    return document;
}

win::LRESULT AnswerAutomationRequest(win::HWND window, win::WPARAM wParam, win::LPARAM lParam) {
    // The object id is a 32-bit value. Cutting lParam to a LONG makes 0xFFFFFFE7 read as -25
    // whether or not the upper half of a 64-bit lParam was sign-extended.
    if (static_cast<win::LONG>(lParam) != automation::RootObjectId || !Core().returnProvider) {
        return 0;
    }
    automation::ElementProvider* provider = DocumentProvider(window);
    if (!provider) {
        return 0;
    }
    const win::LRESULT answer = Core().returnProvider(window, wParam, lParam, provider);
    // Gives back the reference from DocumentProvider; the map's own keeps the provider for later
    // events.
    provider->Release();
    return answer;
}

// While set, it receives the events in place of UI Automation, and null restores the normal path.
void (*eventTestHook)(automation::ElementProvider*, int) = nullptr;

void SetAutomationEventTestHook(void (*hear)(automation::ElementProvider* provider, int event)) {
    eventTestHook = hear;
}

void TellAutomationChanges(win::HWND window, const AccessibleContent& before,
                           const AccessibleContent& now) {
    auto found = Documents().find(window);
    // A window gets an entry only when its provider is first requested, so without one nobody is
    // listening. The second test also ensures that raise below has a function to call.
    if (found == Documents().end() || (!Core().raiseEvent && !eventTestHook)) {
        return;
    }
    automation::ElementProvider* provider = found->second;
    auto raise = [provider](int event) {
        if (eventTestHook) {
            eventTestHook(provider, event);
        } else {
            Core().raiseEvent(provider, event);
        }
    };
    // The two checks are independent: typing a character usually changes the text and moves the
    // caret, which raises both events, text first.
    if (now.text != before.text) {
        raise(automation::TextChangedEventId);
    }
    if (now.caret != before.caret || now.selectionStart != before.selectionStart ||
        now.selectionEnd != before.selectionEnd) {
        raise(automation::TextSelectionChangedEventId);
    }
}

void ForgetAutomationProvider(win::HWND window) {
    auto found = Documents().find(window);
    if (found != Documents().end()) {
        // The order matters: Release may delete the document, so Forget has to come before it.
        // Erasing the entry lets a later window with the same handle start with a new document.
        found->second->Forget();
        found->second->Release();
        Documents().erase(found);
    }
}
