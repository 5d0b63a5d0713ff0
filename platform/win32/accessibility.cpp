// A client area the program draws itself, for screen readers: the system's standard accessible
// object for it (its place, focus, name and navigation), with the role and the text the program
// gives in place of the system's empty ones. Every other question goes to the standard object.
#include "platform/accessibility.h"
#include "platform/accessible_client.h"
#include "platform/win32/accessible_window.h"
#include "platform/win32/automation_provider.h"
#include "platform/win32/windows_api.h"

namespace win {
#include <oleacc.h>
} // namespace win

namespace {

// The system's result macros name its HRESULT, which lives in the namespace.
constexpr win::HRESULT Done = 0;
constexpr auto NoSuchChild = static_cast<win::HRESULT>(0x80070057);
constexpr auto NoMemory = static_cast<win::HRESULT>(0x8007000E);

struct Exposure {
    AccessibleClientArea area;
    AccessibleContent last; // as last painted, for telling UI Automation what changed
};

// The registry shared by the functions below, keyed by the system's window handle and built on
// first use. It has no lock, so its users must not run at the same time on different threads.
std::map<win::HWND, Exposure>& ExposedWindows() {
    static std::map<win::HWND, Exposure> windows;
    return windows;
}

// Tells a question about the area itself from one about a child element; the latter goes to the
// standard object.
bool IsSelf(const win::VARIANT& child) {
    return child.vt == win::VT_I4 && child.lVal == CHILDID_SELF;
}

// The text a reader gets: the whole of a document, the current line of a list.
std::u16string ReadableText(win::HWND window, const Exposure& exposure) {
    AccessibleContent content;
    exposure.area.content(Ours(window), &content);
    if (exposure.area.role == AccessibleRole::Document) {
        return content.text;
    }
    std::size_t start = 0;
    for (int line = 0; line < content.caret && start != std::u16string::npos; ++line) {
        start = content.text.find(u'\n', start);
        start = start == std::u16string::npos ? start : start + 1;
    }
    if (start == std::u16string::npos) {
        return {};
    }
    return content.text.substr(start, content.text.find(u'\n', start) - start);
}

class ClientAccessible : public win::IAccessible {
  public:
    ClientAccessible(win::HWND window, win::IAccessible* standard)
        : window_(window), standard_(standard) {}

    win::HRESULT STDMETHODCALLTYPE QueryInterface(const win::IID& id, void** object) override {
        // One pointer serves all three interfaces, since IAccessible derives from IDispatch and
        // that from IUnknown. As COM requires, the pointer handed out carries a reference of its
        // own.
        if (id == win::IID_IUnknown || id == win::IID_IDispatch || id == win::IID_IAccessible) {
            *object = static_cast<win::IAccessible*>(this);
            AddRef();
            return Done;
        }
        return standard_->QueryInterface(id, object);
    }
    win::ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    win::ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first because the member no longer exists after delete. The
        // reference to the standard object goes with the last one to this object.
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
        *count = 0;
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_accChild(win::VARIANT, win::IDispatch** child) override {
        *child = nullptr;
        return NoSuchChild;
    }
    win::HRESULT STDMETHODCALLTYPE get_accName(win::VARIANT child, win::BSTR* name) override {
        return standard_->get_accName(child, name);
    }
    win::HRESULT STDMETHODCALLTYPE get_accValue(win::VARIANT child, win::BSTR* value) override {
        auto exposed = ExposedWindows().find(window_);
        if (!IsSelf(child) || exposed == ExposedWindows().end()) {
            return standard_->get_accValue(child, value);
        }
        std::u16string text = ReadableText(window_, exposed->second);
        *value = win::SysAllocStringLen(reinterpret_cast<const win::OLECHAR*>(text.data()),
                                        static_cast<win::UINT>(text.size()));
        return *value ? Done : NoMemory;
    }
    win::HRESULT STDMETHODCALLTYPE get_accDescription(win::VARIANT child,
                                                      win::BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    win::HRESULT STDMETHODCALLTYPE get_accRole(win::VARIANT child, win::VARIANT* role) override {
        auto exposed = ExposedWindows().find(window_);
        if (!IsSelf(child) || exposed == ExposedWindows().end()) {
            return standard_->get_accRole(child, role);
        }
        role->vt = win::VT_I4;
        role->lVal = exposed->second.area.role == AccessibleRole::Document ? ROLE_SYSTEM_DOCUMENT
                                                                           : ROLE_SYSTEM_LIST;
        return Done;
    }
    win::HRESULT STDMETHODCALLTYPE get_accState(win::VARIANT child, win::VARIANT* state) override {
        return standard_->get_accState(child, state);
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
        return standard_->get_accFocus(focus);
    }
    win::HRESULT STDMETHODCALLTYPE get_accSelection(win::VARIANT* selection) override {
        return standard_->get_accSelection(selection);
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
        return standard_->accLocation(left, top, width, height, child);
    }
    win::HRESULT STDMETHODCALLTYPE accNavigate(long direction, win::VARIANT start,
                                               win::VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    win::HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, win::VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    win::HRESULT STDMETHODCALLTYPE accDoDefaultAction(win::VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    win::HRESULT STDMETHODCALLTYPE put_accName(win::VARIANT child, win::BSTR name) override {
        return standard_->put_accName(child, name);
    }
    win::HRESULT STDMETHODCALLTYPE put_accValue(win::VARIANT child, win::BSTR value) override {
        return standard_->put_accValue(child, value);
    }

  private:
    // Private, so that the object can be neither placed on the stack nor deleted from outside:
    // Release is the way it ends.
    virtual ~ClientAccessible() = default;

    win::HWND window_;
    // An owned reference, taken over from the creator without another AddRef and given back in
    // Release.
    win::IAccessible* standard_;
    // Starts at 1 for the creator, who must call Release once after handing the object on.
    win::ULONG references_ = 1;
};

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

const AccessibleClientArea* ExposedArea(win::HWND window) {
    auto found = ExposedWindows().find(window);
    return found == ExposedWindows().end() ? nullptr : &found->second.area;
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
    if (found->second.area.role == AccessibleRole::Document) {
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
    static const win::HRESULT com = win::CoInitializeEx(nullptr, win::COINIT_APARTMENTTHREADED);
    (void)com;
    win::IAccessible* standard = nullptr;
    if (win::CreateStdAccessibleObject(window, OBJID_CLIENT, win::IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)) != Done) {
        return 0;
    }
    auto* client = new ClientAccessible(window, standard);
    win::LRESULT result = win::LresultFromObject(win::IID_IAccessible, wParam, client);
    client->Release();
    return result;
}
