// A client area the program draws itself, for screen readers: the system's standard accessible
// object for it (its place, focus, name and navigation), with the role and the text the program
// gives in place of the system's empty ones. Every other question goes to the standard object.
#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/accessible_client.h"
#include "platform/win32/accessibility/accessible_window.h"
#include "platform/win32/accessibility/automation_provider.h"
#include "platform/win32/accessibility/exposed_areas.h"
#include "platform/win32/system/ole_libraries.h"
#include "platform/win32/windows_api.h"

#include <algorithm>

namespace win {
#include <oleacc.h>
} // namespace win

namespace {

// The system's result macros name its HRESULT, which lives in the namespace.
constexpr win::HRESULT Done = 0;
constexpr win::HRESULT NotAnObject = 1; // S_FALSE: the child is a simple element
constexpr auto NoSuchChild = static_cast<win::HRESULT>(0x80070057);
constexpr auto NoMemory = static_cast<win::HRESULT>(0x8007000E);

bool IsSelf(const win::VARIANT& child) {
    return child.vt == win::VT_I4 && child.lVal == CHILDID_SELF;
}

AccessibleContent ContentOf(win::HWND window, const Exposure& exposure) {
    AccessibleContent content;
    exposure.area.content(Ours(window), &content);
    return content;
}

// A list's line, counted from 0; empty past the last.
std::u16string LineOf(const std::u16string& text, int line) {
    std::size_t start = 0;
    for (int before = 0; before < line && start != std::u16string::npos; ++before) {
        start = text.find(u'\n', start);
        start = start == std::u16string::npos ? start : start + 1;
    }
    if (start == std::u16string::npos || start >= text.size()) {
        return {};
    }
    return text.substr(start, text.find(u'\n', start) - start);
}

int LineCount(const std::u16string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

// The text a reader gets: the whole of a document, the current line of a list.
std::u16string ReadableText(win::HWND window, const Exposure& exposure) {
    AccessibleContent content = ContentOf(window, exposure);
    if (exposure.area.role == AccessibleRole::Document) {
        return content.text;
    }
    return LineOf(content.text, content.caret);
}

win::HRESULT AnswerText(const std::u16string& text, win::BSTR* answer) {
    *answer = ole::SysAllocStringLen(reinterpret_cast<const win::OLECHAR*>(text.data()),
                                     static_cast<win::UINT>(text.size()));
    return *answer ? Done : NoMemory;
}

bool IsEmpty(const RECT& extent) {
    return extent.right <= extent.left || extent.bottom <= extent.top;
}

void AnswerChild(long child, win::VARIANT* answer) {
    answer->vt = win::VT_I4;
    answer->lVal = child;
}

class ClientAccessible : public win::IAccessible {
  public:
    ClientAccessible(win::HWND window, win::IAccessible* standard)
        : window_(window), standard_(standard) {}

    win::HRESULT STDMETHODCALLTYPE QueryInterface(const win::IID& id, void** object) override {
        if (id == win::IID_IUnknown || id == win::IID_IDispatch || id == win::IID_IAccessible) {
            *object = static_cast<win::IAccessible*>(this);
            AddRef();
            return Done;
        }
        return standard_->QueryInterface(id, object);
    }
    win::ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    win::ULONG STDMETHODCALLTYPE Release() override {
        win::ULONG left = --references_;
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    win::HRESULT STDMETHODCALLTYPE GetTypeInfoCount(win::UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    win::HRESULT STDMETHODCALLTYPE GetTypeInfo(win::UINT index, win::LCID locale,
                                               win::ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    win::HRESULT STDMETHODCALLTYPE GetIDsOfNames(const win::IID& id, win::LPOLESTR* names,
                                                 win::UINT count, win::LCID locale,
                                                 win::DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    win::HRESULT STDMETHODCALLTYPE Invoke(win::DISPID member, const win::IID& id, win::LCID locale,
                                          win::WORD flags, win::DISPPARAMS* parameters,
                                          win::VARIANT* result, win::EXCEPINFO* exception,
                                          win::UINT* argumentError) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    win::HRESULT STDMETHODCALLTYPE get_accParent(win::IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    win::HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const Exposure* list = ExposedList();
        *count = list ? LineCount(ContentOf(window_, *list).text) : 0;
        return Done;
    }
    // A list's entries are simple elements, answered by the list itself with their child ids.
    win::HRESULT STDMETHODCALLTYPE get_accChild(win::VARIANT child,
                                                win::IDispatch** answer) override {
        *answer = nullptr;
        return EntryOf(child) >= 0 ? NotAnObject : NoSuchChild;
    }
    win::HRESULT STDMETHODCALLTYPE get_accName(win::VARIANT child, win::BSTR* name) override {
        const int entry = EntryOf(child);
        if (entry < 0) {
            return standard_->get_accName(child, name);
        }
        return AnswerText(LineOf(ContentOf(window_, *ExposedList()).text, entry), name);
    }
    win::HRESULT STDMETHODCALLTYPE get_accValue(win::VARIANT child, win::BSTR* value) override {
        auto exposed = ExposedWindows().find(window_);
        if (!IsSelf(child) || exposed == ExposedWindows().end()) {
            return standard_->get_accValue(child, value);
        }
        return AnswerText(ReadableText(window_, exposed->second), value);
    }
    win::HRESULT STDMETHODCALLTYPE get_accDescription(win::VARIANT child,
                                                      win::BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    win::HRESULT STDMETHODCALLTYPE get_accRole(win::VARIANT child, win::VARIANT* role) override {
        if (EntryOf(child) >= 0) {
            AnswerChild(ROLE_SYSTEM_LISTITEM, role);
            return Done;
        }
        auto exposed = ExposedWindows().find(window_);
        if (!IsSelf(child) || exposed == ExposedWindows().end()) {
            return standard_->get_accRole(child, role);
        }
        role->vt = win::VT_I4;
        role->lVal = exposed->second.area.role == AccessibleRole::Document ? ROLE_SYSTEM_DOCUMENT
                                                                           : ROLE_SYSTEM_LIST;
        return Done;
    }
    // An entry can be chosen and take the focus; the caret's entry is the one chosen, and has the
    // focus while the list has it.
    win::HRESULT STDMETHODCALLTYPE get_accState(win::VARIANT child, win::VARIANT* state) override {
        const int entry = EntryOf(child);
        if (entry < 0) {
            return standard_->get_accState(child, state);
        }
        const AccessibleContent content = ContentOf(window_, *ExposedList());
        long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (entry == content.caret) {
            flags |= STATE_SYSTEM_SELECTED | (ListHasFocus() ? STATE_SYSTEM_FOCUSED : 0);
        }
        if (entry < static_cast<int>(content.entries.size()) &&
            IsEmpty(content.entries[entry].extent)) {
            flags |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
        }
        AnswerChild(flags, state);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_accHelp(win::VARIANT child, win::BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    win::HRESULT STDMETHODCALLTYPE get_accHelpTopic(win::BSTR* file, win::VARIANT child,
                                                    long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    win::HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(win::VARIANT child,
                                                           win::BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    win::HRESULT STDMETHODCALLTYPE get_accFocus(win::VARIANT* focus) override {
        const int caret = ListCaret();
        if (caret < 0 || !ListHasFocus()) {
            return standard_->get_accFocus(focus);
        }
        AnswerChild(caret + 1, focus);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_accSelection(win::VARIANT* selection) override {
        const int caret = ListCaret();
        if (caret < 0) {
            return standard_->get_accSelection(selection);
        }
        AnswerChild(caret + 1, selection);
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_accDefaultAction(win::VARIANT child,
                                                        win::BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    win::HRESULT STDMETHODCALLTYPE accSelect(long flags, win::VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    win::HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                               win::VARIANT child) override {
        const int entry = EntryOf(child);
        if (entry < 0) {
            return standard_->accLocation(left, top, width, height, child);
        }
        const AccessibleContent content = ContentOf(window_, *ExposedList());
        RECT extent{};
        if (entry < static_cast<int>(content.entries.size())) {
            extent = content.entries[entry].extent;
        }
        win::POINT corner{extent.left, extent.top};
        win::ClientToScreen(window_, &corner);
        *left = corner.x;
        *top = corner.y;
        *width = extent.right - extent.left;
        *height = extent.bottom - extent.top;
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE accNavigate(long direction, win::VARIANT start,
                                               win::VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    win::HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, win::VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    win::HRESULT STDMETHODCALLTYPE accDoDefaultAction(win::VARIANT child) override {
        const int entry = EntryOf(child);
        if (entry < 0) {
            return standard_->accDoDefaultAction(child);
        }
        if (ExposedList()->area.activate) {
            ExposedList()->area.activate(Ours(window_), entry);
        }
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE put_accName(win::VARIANT child, win::BSTR name) override {
        return standard_->put_accName(child, name);
    }
    win::HRESULT STDMETHODCALLTYPE put_accValue(win::VARIANT child, win::BSTR value) override {
        return standard_->put_accValue(child, value);
    }

  private:
    virtual ~ClientAccessible() = default;

    const Exposure* ExposedList() const {
        auto exposed = ExposedWindows().find(window_);
        if (exposed == ExposedWindows().end() ||
            exposed->second.area.role != AccessibleRole::List) {
            return nullptr;
        }
        return &exposed->second;
    }
    // The list's entry a child id names, counted from 0; -1 for the list itself or no entry.
    int EntryOf(const win::VARIANT& child) const {
        const Exposure* list = ExposedList();
        if (!list || child.vt != win::VT_I4 || child.lVal <= CHILDID_SELF) {
            return -1;
        }
        return child.lVal <= LineCount(ContentOf(window_, *list).text) ? child.lVal - 1 : -1;
    }
    int ListCaret() const {
        const Exposure* list = ExposedList();
        if (!list) {
            return -1;
        }
        const AccessibleContent content = ContentOf(window_, *list);
        return content.caret < LineCount(content.text) ? content.caret : -1;
    }
    bool ListHasFocus() const { return win::GetFocus() == window_; }

    win::HWND window_;
    win::IAccessible* standard_;
    win::ULONG references_ = 1;
};

// A list whose caret moved to another entry, or that has taken the focus, tells readers which
// entry is focused and chosen now, as a list box does.
void TellListFocus(win::HWND window, Exposure& exposure) {
    AccessibleContent now = ContentOf(window, exposure);
    const bool focused = win::GetFocus() == window;
    const bool moved = now.caret != exposure.last.caret || now.text != exposure.last.text;
    if (now.caret < LineCount(now.text) && focused && (moved || !exposure.listFocused)) {
        win::NotifyWinEvent(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, now.caret + 1);
        win::NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, now.caret + 1);
    }
    exposure.listFocused = focused;
    exposure.last = std::move(now);
}

} // namespace

// Through the standard object (MSAA) a screen reader hears the area's role and its whole text, and
// the standard object gives the window's own place and focus; a document is also a UI Automation
// provider with the Text pattern (automation_provider.h), which is what Narrator and NVDA read.
void ExposeClientArea(HWND window, const AccessibleClientArea& area) {
    if (window && area.content) {
        ExposedWindows()[Real(window)] = Exposure{area, {}};
    }
}

// On Windows the standard object of the button reads its text as a push button's; a link role
// would need an object of its own, so the button stays as it is.
void ExposeControlAsLink(HWND) {}

// Windows' screen readers read a dialog's static texts after its title, which says what it is.
void DescribeWindow(HWND, const WCHAR*) {}

void ForgetAccessibleWindow(win::HWND window) {
    ForgetAutomationProvider(window);
    ExposedWindows().erase(window);
}

// The text may have changed whenever the window was painted again.
void TellAccessibleChanges(HWND window) {
    AccessibleClientPainted(window);
}

void AccessibleClientPainted(HWND window) {
    auto found = ExposedWindows().find(Real(window));
    if (found == ExposedWindows().end()) {
        return;
    }
    win::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Real(window), OBJID_CLIENT, CHILDID_SELF);
    if (found->second.area.role == AccessibleRole::List) {
        TellListFocus(Real(window), found->second);
    } else {
        AccessibleContent now;
        found->second.area.content(window, &now);
        TellAutomationChanges(Real(window), found->second.last, now);
        found->second.last = std::move(now);
    }
}

win::LRESULT AnswerAccessibleObjectRequest(win::HWND window, win::WPARAM wParam,
                                           win::LPARAM lParam) {
    if (win::LRESULT automation = AnswerAutomationRequest(window, wParam, lParam)) {
        return automation;
    }
    if (static_cast<win::LONG>(lParam) != OBJID_CLIENT || ExposedWindows().count(window) == 0) {
        return 0;
    }
    // Handing an object out goes through COM, started on this thread the first time a reader asks.
    static const win::HRESULT com = ole::CoInitializeEx(nullptr, win::COINIT_APARTMENTTHREADED);
    (void)com;
    win::IAccessible* standard = nullptr;
    if (ole::CreateStdAccessibleObject(window, OBJID_CLIENT, win::IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)) != Done) {
        return 0;
    }
    auto* client = new ClientAccessible(window, standard);
    win::LRESULT result = ole::LresultFromObject(win::IID_IAccessible, wParam, client);
    client->Release();
    return result;
}
