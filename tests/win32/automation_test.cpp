// The view's UI Automation provider under Wine. What Wine's client side can do is asked through
// it (UiaNodeFromHandle, UiaGetPropertyValue, UiaGetPatternProvider and the TextPattern_ and
// TextRange_ calls); every method of the provider's interfaces is then called directly, as a
// client in the same process would, on a small document with known rows, places and runs.
#include "platform/accessibility/accessibility.h"
#include "platform/win32/accessibility/automation_provider.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Four paragraphs; the second wraps into two rows. Rows 0 to 2 are on screen, every character a
// cell 8 wide and 16 high; the last row is below the view.
const std::u16string Text = u"Vayigash\nYehudah steps forward. He pleads\nfor Binyamin.\nEnd\n";
// The offset at which each row begins. "Vayigash" and its line end take 9 characters, the wrapped
// row ends after 23 more at 32, and the rows at 42 and 56 are those Extent gives no place to.
const std::vector<int> Rows = {0, 9, 32, 42, 56};

// What the provider asked of the program. The callbacks write here and Content reads it back, so a
// selection made through the provider shows in the next reading. -1 means no request yet, as 0 is
// a valid offset.
struct Requests {
    int caret = -1;
    int selectionStart = 0;
    int selectionEnd = 0;
    int scrolledTo = -1;
} requests;

std::u16string added; // what the document has grown by since the test began

// Builds the document anew at each reading from the fixed text and the current requests, so a test
// changes the document by changing those variables. The rows and runs cover the fixed text only
// and do not grow with what was added.
void Content(HWND, AccessibleContent* content) {
    content->name = u"Vayigash";
    content->text = Text + added;
    content->rows = Rows;
    // Until a caret is set it stands at 9, the start of the second paragraph.
    content->caret = requests.caret >= 0 ? requests.caret : 9;
    content->selectionStart = requests.selectionStart;
    content->selectionEnd = requests.selectionEnd;
    AccessibleRun heading;
    heading.start = 0;
    heading.end = 9;
    heading.family = u"Arial";
    heading.points = 15;
    heading.weight = 700;
    heading.colour = 0xFF0000;
    // Copied from the heading, so both runs share the family and differ in size, weight and
    // colour. A range over both is therefore mixed in weight.
    AccessibleRun body = heading;
    body.start = 9;
    body.end = static_cast<int>(Text.size());
    body.points = 12;
    body.weight = 400;
    body.colour = 0;
    content->runs = {heading, body};
}

// Finds the last row that starts at or before the offset: 31 is still in row 1, 32 is in row 2. An
// offset past the end gives the last row.
int RowOf(int offset) {
    int row = 0;
    while (row + 1 < static_cast<int>(Rows.size()) && Rows[row + 1] <= offset) {
        ++row;
    }
    return row;
}

bool Extent(HWND, int offset, RECT* extent) {
    const int row = RowOf(offset);
    // The row is tested first, so an offset at or past the end of the text, which lands in the
    // last row, returns before the text is indexed. A line end has no place on screen even in a
    // visible row.
    if (row > 2 || Text[offset] == u'\n') {
        return false;
    }
    // Offset 35 is column 3 of row 2, which gives the cell from 24, 32 to 32, 48.
    const int column = offset - Rows[row];
    *extent = RECT{column * 8, row * 16, column * 8 + 8, row * 16 + 16};
    return true;
}

// The reverse of Extent for the rows on screen: the point 19, 20 is in row 1, column 2, so offset
// 9 + 2 = 11. Below row 2 there is no text to hit, and -1 says so.
int AtPoint(HWND, POINT point) {
    const int row = point.y / 16;
    if (row < 0 || row > 2) {
        return -1;
    }
    return Rows[row] + point.x / 8;
}

// This and the two callbacks below only record the request. Moving the caret leaves a recorded
// selection as it is.
void MoveCaret(HWND, int offset) {
    requests.caret = offset;
}

void Select(HWND, int start, int end) {
    requests.selectionStart = start;
    requests.selectionEnd = end;
}

// Only the start is kept, as the tests check where scrolling was asked to begin.
void ScrollTo(HWND, int start, int) {
    requests.scrolledTo = start;
}

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

class Automation : public testing::Test {
  protected:
    void SetUp() override {
        // The callbacks are plain functions working on file-level state, which outlives a test, so
        // it is reset before the window can be read.
        requests = Requests{};
        added.clear();
        WNDCLASSW drawn{};
        drawn.lpfnWndProc = PlainProc;
        drawn.lpszClassName = u"LumeraAutomationTest";
        RegisterClassW(&drawn);
        window = CreateWindowExW(0, drawn.lpszClassName, u"Lumera", WS_OVERLAPPED, 0, 0, 400, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        AccessibleClientArea area;
        area.role = AccessibleRole::Document;
        area.content = Content;
        area.characterExtent = Extent;
        area.offsetAtPoint = AtPoint;
        area.moveCaret = MoveCaret;
        area.select = Select;
        area.scrollTo = ScrollTo;
        // The area is described before its provider is taken, so the provider has the callbacks
        // above to answer from.
        ExposeClientArea(window, area);
        element = DocumentProvider(Real(window));
        ASSERT_NE(element, nullptr);
        win::IUnknown* pattern = nullptr;
        ASSERT_EQ(element->GetPatternProvider(automation::TextPatternId, &pattern), 0);
        ASSERT_NE(pattern, nullptr);
        // The pattern comes as a bare IUnknown. Asking it for the text interface takes a reference
        // of its own, so the first one is released here and the other in TearDown.
        pattern->QueryInterface(automation::IID_TextProvider, reinterpret_cast<void**>(&text));
        pattern->Release();
        ASSERT_NE(text, nullptr);
    }
    void TearDown() override {
        // The hook is removed first, so that nothing raised while the window goes away is
        // recorded. The null checks are needed because TearDown also runs when an assertion
        // stopped SetUp halfway.
        SetAutomationEventTestHook(nullptr);
        if (text) {
            text->Release();
        }
        if (element) {
            element->Release();
        }
        DestroyWindow(window);
    }

    // Gives a new range over the whole text; the caller owns the reference and has to release it.
    automation::TextRangeProvider* Document() {
        automation::TextRangeProvider* range = nullptr;
        EXPECT_EQ(text->get_DocumentRange(&range), 0);
        return range;
    }

    static std::u16string TextOf(automation::TextRangeProvider* range, int maxLength = -1) {
        win::BSTR got = nullptr;
        EXPECT_EQ(range->GetText(maxLength, &got), 0);
        // The length is taken from the string itself and not from a terminator, and an empty
        // result may be a null pointer, whose length is 0. A maxLength of -1 sets no limit.
        std::u16string result(reinterpret_cast<const char16_t*>(got), win::SysStringLen(got));
        win::SysFreeString(got);
        return result;
    }

    // The one range of an array the provider gave.
    static automation::TextRangeProvider* OnlyRange(win::SAFEARRAY* ranges) {
        EXPECT_NE(ranges, nullptr);
        win::LONG upper = -1;
        win::SafeArrayGetUBound(ranges, 1, &upper);
        // An upper bound of 0 means exactly one element, as the array counts from 0.
        EXPECT_EQ(upper, 0);
        win::IUnknown* first = nullptr;
        win::LONG index = 0;
        // Getting an element adds a reference to it, so the range survives the destruction of the
        // array below and this reference must be released separately. The array itself is used up
        // by this function.
        win::SafeArrayGetElement(ranges, &index, &first);
        win::SafeArrayDestroy(ranges);
        automation::TextRangeProvider* range = nullptr;
        first->QueryInterface(automation::IID_TextRangeProvider, reinterpret_cast<void**>(&range));
        first->Release();
        return range;
    }

    HWND window = nullptr;
    automation::ElementProvider* element = nullptr;
    automation::TextProvider* text = nullptr;
};

// What a screen reader on another thread learns through Wine's client functions: each step's
// result, and what it gave. Wine 8 finds the element and reads its properties; its
// UiaGetPatternProvider, and so the TextPattern_ and TextRange_ calls on what it would give, is
// not implemented (a call ends the process), so the Text pattern is read through the provider's
// own interfaces in the tests below.
struct ClientReading {
    win::HWND window = nullptr;
    // The results start at -1 so that a step that was not reached cannot pass for a success, which
    // is 0.
    win::HRESULT controlType = -1;
    long controlTypeValue = 0;
    win::HRESULT name = -1;
    std::u16string nameValue;
};

win::DWORD WINAPI ReadThroughWinesClient(void* parameter) {
    auto* reading = static_cast<ClientReading*>(parameter);
    // Each thread must join COM for itself before using it, and leave it again at the end.
    win::CoInitializeEx(nullptr, win::COINIT_MULTITHREADED);
    win::HMODULE core = win::LoadLibraryW(L"uiautomationcore.dll");
    // The functions are looked up while running, so a missing one gives null. The reading then
    // keeps its -1 and the test fails instead of the process.
    auto find = [&](const char* name) {
        return reinterpret_cast<void*>(win::GetProcAddress(core, name));
    };
    using NodeFromHandle = win::HRESULT(WINAPI*)(win::HWND, void**);
    using PropertyValue = win::HRESULT(WINAPI*)(void*, int, win::VARIANT*);
    auto nodeFromHandle = reinterpret_cast<NodeFromHandle>(find("UiaNodeFromHandle"));
    auto propertyValue = reinterpret_cast<PropertyValue>(find("UiaGetPropertyValue"));
    auto release = reinterpret_cast<win::BOOL(WINAPI*)(void*)>(find("UiaNodeRelease"));
    void* node = nullptr;
    // Any missing function, failed call or empty node skips the reading altogether.
    if (nodeFromHandle && propertyValue && nodeFromHandle(reading->window, &node) == 0 && node) {
        win::VARIANT value{};
        reading->controlType = propertyValue(node, automation::ControlTypePropertyId, &value);
        reading->controlTypeValue = value.vt == win::VT_I4 ? value.lVal : 0;
        // The control type is an integer and owns nothing, so the same variant can be filled
        // again. The name is a string, which is copied and then freed by VariantClear.
        reading->name = propertyValue(node, automation::NamePropertyId, &value);
        if (reading->name == 0 && value.vt == win::VT_BSTR) {
            reading->nameValue = reinterpret_cast<const char16_t*>(value.bstrVal);
        }
        win::VariantClear(&value);
        if (release) {
            release(node);
        }
    }
    win::CoUninitialize();
    return 0;
}

// The client runs on a thread of its own, as a screen reader runs in a process of its own, while
// this thread answers the window's messages.
TEST_F(Automation, WinesClientFindsTheDocumentByItsWindow) {
    // The client thread writes into this local variable, so it must have finished before the
    // results are read or the test returns.
    ClientReading reading;
    reading.window = Real(window);
    win::HANDLE client =
        win::CreateThread(nullptr, 0, ReadThroughWinesClient, &reading, 0, nullptr);
    ASSERT_NE(client, nullptr);
    // The wait gives WAIT_OBJECT_0 when the client ends and one more when a message is waiting.
    // Without answering messages here, the client's question to the window would never be served.
    // The 20 seconds apply to each wait, not to the whole loop.
    while (win::MsgWaitForMultipleObjects(1, &client, FALSE, 20000, QS_ALLINPUT) ==
           WAIT_OBJECT_0 + 1) {
        win::MSG message{};
        // All waiting messages are taken out, since the next wait wakes only for input that is new
        // to it.
        while (win::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            win::DispatchMessageW(&message);
        }
    }
    // The loop also ends on a timeout or an error, so a wait of zero length checks that the thread
    // is really done.
    ASSERT_EQ(win::WaitForSingleObject(client, 0), WAIT_OBJECT_0) << "the client did not finish";
    win::CloseHandle(client);
    EXPECT_EQ(reading.controlType, 0);
    EXPECT_EQ(reading.controlTypeValue, automation::DocumentControlTypeId);
    EXPECT_EQ(reading.name, 0);
    EXPECT_EQ(reading.nameValue, u"Vayigash");
}

TEST_F(Automation, TheElementIsADocumentNamedByItsPortion) {
    int options = 0;
    EXPECT_EQ(element->get_ProviderOptions(&options), 0);
    // The options are a set of bits, of which only this one is required.
    EXPECT_TRUE(options & automation::ServerSideProvider);
    win::VARIANT value{};
    EXPECT_EQ(element->GetPropertyValue(automation::ControlTypePropertyId, &value), 0);
    EXPECT_EQ(value.lVal, automation::DocumentControlTypeId);
    EXPECT_EQ(element->GetPropertyValue(automation::NamePropertyId, &value), 0);
    ASSERT_EQ(value.vt, win::VT_BSTR);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal)), u"Vayigash");
    // The name must be freed before the variant is used for the next property.
    win::VariantClear(&value);
    EXPECT_EQ(element->GetPropertyValue(automation::IsTextPatternAvailablePropertyId, &value), 0);
    EXPECT_EQ(value.vt, win::VT_BOOL);
    win::IUnknown* none = nullptr;
    // A pattern the document does not have is answered with success and a null pointer, not with
    // an error.
    EXPECT_EQ(element->GetPatternProvider(10000, &none), 0) << "the Invoke pattern";
    EXPECT_EQ(none, nullptr);
    automation::ElementProvider* host = nullptr;
    EXPECT_EQ(element->get_HostRawElementProvider(&host), 0);
    // The call has to succeed, but whether there is a host element is left open.
    if (host) {
        host->Release();
    }
    int selection = 0;
    EXPECT_EQ(text->get_SupportedTextSelection(&selection), 0);
    EXPECT_EQ(selection, automation::SupportedTextSelectionSingle);
    automation::TextRangeProvider* child = nullptr;
    // The element itself stands in here as something that is not a child of the document.
    EXPECT_NE(text->RangeFromChild(element, &child), 0) << "the document has no children";
}

// Each unit expands and moves by the text's own boundaries: a row is a line, a line end ends a
// paragraph, the rows on screen make a page.
TEST_F(Automation, UnitsExpandAndMoveByTheTextsBoundaries) {
    // A range is set up at `from` and grown to its unit, which must read as `enclosing`. It is
    // then moved by `count` units and must report `moved` and read as `movedTo`.
    struct Case {
        automation::TextUnit unit;
        int from;
        std::u16string enclosing;
        int count;
        std::u16string movedTo;
        int moved;
    };
    // Offset 11 lies inside "Yehudah", so the word runs from 9 to 17 with its trailing space. A
    // page is rows 0 to 2, offsets 0 to 42, and the next page is the remainder. Format units
    // follow the runs, which meet at 9. The document has nowhere to go, so a move of 1 reports 0.
    const Case cases[] = {
        {automation::Character, 9, u"Y", 2, u"h", 2},
        {automation::Word, 11, u"Yehudah ", 1, u"steps ", 1},
        {automation::Line, 12, u"Yehudah steps forward. ", 1, u"He pleads\n", 1},
        {automation::Paragraph, 12, u"Yehudah steps forward. He pleads\n", -1, u"Vayigash\n", -1},
        {automation::Page, 0, Text.substr(0, 42), 1, Text.substr(42), 1},
        {automation::Document, 30, Text, 1, Text, 0},
        {automation::Format, 3, u"Vayigash\n", 1, Text.substr(9), 1},
    };
    for (const Case& c : cases) {
        automation::TextRangeProvider* range = Document();
        int moved = 0;
        // A degenerate range at `from`, grown to the unit around it.
        range->MoveEndpointByUnit(automation::Start, automation::Character, c.from, &moved);
        // The range is given as its own target: its end is brought to its own start, which leaves
        // it empty.
        range->MoveEndpointByRange(automation::End, range, automation::Start);
        EXPECT_EQ(range->ExpandToEnclosingUnit(c.unit), 0);
        EXPECT_EQ(TextOf(range), c.enclosing) << "unit " << c.unit;
        EXPECT_EQ(range->Move(c.unit, c.count, &moved), 0);
        EXPECT_EQ(moved, c.moved) << "unit " << c.unit;
        EXPECT_EQ(TextOf(range), c.movedTo) << "unit " << c.unit;
        range->Release();
    }
    automation::TextRangeProvider* range = Document();
    int moved = 0;
    // A move too far stops at the start of the text and reports what was really covered: 60
    // characters, so -60.
    range->MoveEndpointByUnit(automation::End, automation::Character, -1000, &moved);
    EXPECT_EQ(moved, -static_cast<int>(Text.size()));
    EXPECT_EQ(TextOf(range), u"") << "a degenerate range at the start";
    range->Move(automation::Word, -1, &moved);
    EXPECT_EQ(moved, 0) << "nothing before the start";
    range->Release();
}

TEST_F(Automation, RangesCompareCloneFindAndGiveTheirText) {
    automation::TextRangeProvider* whole = Document();
    // The limit of 8 cuts the text just before the first line end.
    EXPECT_EQ(TextOf(whole, 8), u"Vayigash");
    automation::TextRangeProvider* copy = nullptr;
    ASSERT_EQ(whole->Clone(&copy), 0);
    win::BOOL same = FALSE;
    EXPECT_EQ(whole->Compare(copy, &same), 0);
    EXPECT_TRUE(same);
    int moved = 0;
    // Moving the copy's start to 9 must leave the original alone, so the comparisons below find
    // the original's start earlier and the two ranges unequal.
    copy->MoveEndpointByUnit(automation::Start, automation::Word, 1, &moved);
    int order = 0;
    EXPECT_EQ(whole->CompareEndpoints(automation::Start, copy, automation::Start, &order), 0);
    EXPECT_LT(order, 0);
    EXPECT_EQ(whole->Compare(copy, &same), 0);
    EXPECT_FALSE(same);

    win::BSTR wanted = win::SysAllocString(L"BINYAMIN");
    automation::TextRangeProvider* found = nullptr;
    // The flags are backward and ignore case, in that order. The match comes back in the
    // document's own spelling, not that of the request.
    EXPECT_EQ(whole->FindText(wanted, FALSE, TRUE, &found), 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(TextOf(found), u"Binyamin");
    found->Release();
    EXPECT_EQ(whole->FindText(wanted, FALSE, FALSE, &found), 0);
    // The pointer still held the range released above, so this also shows that a search without a
    // match writes null.
    EXPECT_EQ(found, nullptr) << "case kept";
    win::SysFreeString(wanted);
    EXPECT_EQ(
        whole->FindAttribute(automation::FontWeightAttributeId, win::VARIANT{}, FALSE, &found), 0);

    automation::ElementProvider* enclosing = nullptr;
    EXPECT_EQ(whole->GetEnclosingElement(&enclosing), 0);
    // The same object must come back, not merely an equal one. It carries a new reference, which
    // is released here.
    EXPECT_EQ(enclosing, element);
    enclosing->Release();
    win::SAFEARRAY* children = nullptr;
    EXPECT_EQ(whole->GetChildren(&children), 0);
    win::SafeArrayDestroy(children);
    copy->Release();
    whole->Release();
}

// A run's font and colours; a range over two runs is mixed; an attribute the view has nothing for
// is "not supported", as UI Automation reserves it.
TEST_F(Automation, AttributesComeFromTheRuns) {
    automation::TextRangeProvider* heading = Document();
    int moved = 0;
    // Taking the end back three paragraphs goes from 60 to 56, 42 and 9, which leaves the heading
    // alone.
    heading->MoveEndpointByUnit(automation::End, automation::Paragraph, -3, &moved);
    ASSERT_EQ(TextOf(heading), u"Vayigash\n");
    win::VARIANT value{};
    // Numbers own no memory, so the variant is filled again without clearing; only the font name
    // further down has to be freed.
    EXPECT_EQ(heading->GetAttributeValue(automation::FontWeightAttributeId, &value), 0);
    EXPECT_EQ(value.lVal, 700);
    EXPECT_EQ(heading->GetAttributeValue(automation::FontSizeAttributeId, &value), 0);
    // The size is given as a double although the run holds 15 as a plain number of points.
    EXPECT_EQ(value.vt, win::VT_R8);
    EXPECT_EQ(value.dblVal, 15.0);
    EXPECT_EQ(heading->GetAttributeValue(automation::ForegroundColorAttributeId, &value), 0);
    EXPECT_EQ(value.lVal, 0xFF0000);
    EXPECT_EQ(heading->GetAttributeValue(automation::FontNameAttributeId, &value), 0);
    ASSERT_EQ(value.vt, win::VT_BSTR);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal)), u"Arial");
    win::VariantClear(&value);

    automation::TextRangeProvider* whole = Document();
    win::VARIANT mixed{};
    EXPECT_EQ(whole->GetAttributeValue(automation::FontWeightAttributeId, &mixed), 0);
    // The heading weighs 700 and the body 400, so there is no single value to give and a reserved
    // object takes its place.
    EXPECT_EQ(mixed.vt, win::VT_UNKNOWN) << "the reserved mixed value";
    win::VARIANT readOnly{};
    EXPECT_EQ(whole->GetAttributeValue(automation::IsReadOnlyAttributeId, &readOnly), 0);
    EXPECT_EQ(readOnly.vt, win::VT_BOOL);
    win::VARIANT unknown{};
    EXPECT_EQ(whole->GetAttributeValue(40023 /* tab stops */, &unknown), 0);
    EXPECT_EQ(unknown.vt, win::VT_UNKNOWN) << "the reserved not-supported value";
    // The two reserved objects must differ, or a client could not tell a mixed value from one that
    // is not supported.
    EXPECT_NE(unknown.punkVal, mixed.punkVal);
    // Clearing also releases the reference that each variant holds on its object.
    win::VariantClear(&mixed);
    win::VariantClear(&unknown);
    whole->Release();
    heading->Release();
}

// The selection, or the caret as a degenerate range; the rows on screen; a range from a point;
// one rectangle per row on screen.
TEST_F(Automation, SelectionVisibleRangesPointsAndRectangles) {
    win::SAFEARRAY* ranges = nullptr;
    // The requests have just been reset: the selection is empty, from 0 to 0, and the caret is at
    // its default of 9. The caret must win, which the line it expands to confirms.
    ASSERT_EQ(text->GetSelection(&ranges), 0);
    automation::TextRangeProvider* caret = OnlyRange(ranges);
    win::BOOL same = FALSE;
    // Starts at 1, so a call that wrote nothing would not look like equal endpoints.
    int order = 1;
    caret->CompareEndpoints(automation::Start, caret, automation::End, &order);
    EXPECT_EQ(order, 0) << "the caret is a degenerate range";
    caret->ExpandToEnclosingUnit(automation::Line);
    EXPECT_EQ(TextOf(caret), u"Yehudah steps forward. ");
    caret->Release();

    ASSERT_EQ(text->GetVisibleRanges(&ranges), 0);
    automation::TextRangeProvider* visible = OnlyRange(ranges);
    EXPECT_EQ(TextOf(visible), Text.substr(0, 42));
    win::SAFEARRAY* rectangles = nullptr;
    ASSERT_EQ(visible->GetBoundingRectangles(&rectangles), 0);
    win::LONG upper = -1;
    win::SafeArrayGetUBound(rectangles, 1, &upper);
    // Each rectangle is left, top, width and height, laid one after another in a flat array of
    // doubles.
    EXPECT_EQ(upper + 1, 12) << "three rows on screen, four numbers each";
    std::vector<double> numbers(upper + 1);
    for (win::LONG i = 0; i <= upper; ++i) {
        win::SafeArrayGetElement(rectangles, &i, &numbers[i]);
    }
    win::SafeArrayDestroy(rectangles);
    win::POINT origin{0, 0};
    // The provider answers in screen coordinates, so the client area's origin is added to what
    // Extent would give.
    win::ClientToScreen(Real(window), &origin);
    EXPECT_EQ(numbers[0], origin.x);
    // Index 2 is the first row's width: eight letters of 8 units, the line end adding nothing.
    // Index 5 is the second rectangle's top, one row further down.
    EXPECT_EQ(numbers[2], 8 * 8) << "Vayigash, its line end drawn nowhere";
    EXPECT_EQ(numbers[5], origin.y + 16);
    visible->Release();

    automation::TextRangeProvider* atPoint = nullptr;
    // In client units the point is 19, 20, which AtPoint turns into offset 11, the "h" of
    // "Yehudah".
    ASSERT_EQ(text->RangeFromPoint({origin.x + 8.0 * 2 + 3, origin.y + 16.0 + 4}, &atPoint), 0);
    atPoint->ExpandToEnclosingUnit(automation::Character);
    EXPECT_EQ(TextOf(atPoint), u"h");
    atPoint->Release();
    (void)same;
}

// Select, AddToSelection and RemoveFromSelection, a degenerate Select and ScrollIntoView are the
// program's requests.
TEST_F(Automation, SelectAndScrollAreTheViewsRequests) {
    automation::TextRangeProvider* range = Document();
    int moved = 0;
    // Two words take the start from 0 over 9 to 17, while the end is still that of the document.
    // Expanding then cuts the range down to the one word, 17 to 23.
    range->MoveEndpointByUnit(automation::Start, automation::Word, 2, &moved);
    range->ExpandToEnclosingUnit(automation::Word);
    ASSERT_EQ(TextOf(range), u"steps ");
    EXPECT_EQ(range->Select(), 0);
    EXPECT_EQ(requests.selectionStart, 17);
    EXPECT_EQ(requests.selectionEnd, 23);
    win::SAFEARRAY* ranges = nullptr;
    // Reading the selection back goes through Content, which returns what Select has just
    // recorded.
    ASSERT_EQ(text->GetSelection(&ranges), 0);
    automation::TextRangeProvider* selected = OnlyRange(ranges);
    EXPECT_EQ(TextOf(selected), u"steps ");
    selected->Release();
    EXPECT_EQ(range->RemoveFromSelection(), 0);
    // Removing the range leaves an empty selection; where it collapses to is not fixed here.
    // Adding the range again brings back the end at 23.
    EXPECT_EQ(requests.selectionEnd, requests.selectionStart);
    EXPECT_EQ(range->AddToSelection(), 0);
    EXPECT_EQ(requests.selectionEnd, 23);

    // From the word in the second paragraph, two paragraphs on is "End" at 56, a row that is not
    // on screen and so has a reason to be scrolled to.
    range->Move(automation::Paragraph, 2, &moved);
    EXPECT_EQ(range->ScrollIntoView(TRUE), 0);
    EXPECT_EQ(requests.scrolledTo, 56);
    // An empty range has nothing to select, so Select is expected to call MoveCaret.
    range->MoveEndpointByRange(automation::End, range, automation::Start);
    EXPECT_EQ(range->Select(), 0);
    EXPECT_EQ(requests.caret, 56) << "a degenerate range puts the caret there";
    range->Release();
}

// Kept at file level because the hook is a plain function and its lambda can capture nothing. The
// provider pointers are only compared with the fixture's element, which stays alive through the
// test.
std::vector<std::pair<automation::ElementProvider*, int>> heard;

// After a paint listeners hear what changed: the text, the caret or the selection, each once, and
// nothing when nothing did.
TEST_F(Automation, APaintRaisesTextAndSelectionChanges) {
    SetAutomationEventTestHook([](automation::ElementProvider* provider, int event) {
        heard.emplace_back(provider, event);
    });
    // This sets the state that later readings are compared with. Whatever it raises is dropped
    // when the first case clears the list.
    TellAccessibleChanges(window); // the first reading since the document was exposed
    constexpr int TextChanged = automation::TextChangedEventId;
    constexpr int SelectionChanged = automation::TextSelectionChangedEventId;
    // The cases build on each other and must stay in this order: the caret stays at 20 and the
    // selection at 17 to 23 while the text grows, so that step raises the text event alone.
    const struct {
        void (*change)();
        std::vector<int> events;
        const char* what;
    } cases[] = {
        {[] {}, {}, "nothing changed"},
        {[] { requests.caret = 20; }, {SelectionChanged}, "the caret moved"},
        {[] {
             requests.selectionStart = 17;
             requests.selectionEnd = 23;
         },
         {SelectionChanged},
         "a stretch was selected"},
        {[] { added = u"More\n"; }, {TextChanged}, "the text grew"},
        {[] {
             added = u"Other\n";
             requests.caret = 3;
         },
         {TextChanged, SelectionChanged},
         "the text and the caret"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the events of one change are not counted for the next.
        heard.clear();
        c.change();
        TellAccessibleChanges(window);
        std::vector<int> events;
        for (const auto& [provider, event] : heard) {
            EXPECT_EQ(provider, element) << c.what;
            events.push_back(event);
        }
        // The lists are compared in order, so when both change the text event has to come before
        // the selection event, and neither may be repeated.
        EXPECT_EQ(events, c.events) << c.what;
    }
}

} // namespace
