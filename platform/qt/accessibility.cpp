// What the system's screen readers see of the program's windows, through Qt's accessibility
// support: the frames as a frame or dialogs named by their captions, a client area the program
// draws itself as a read-only document with a text interface or as a list whose lines are its
// entries, and a control that draws itself as a link.
#include "platform/accessibility.h"
#include "platform/accessible_client.h"
#include "platform/button_control.h"
#include "platform/qt/window_object.h"
#include "platform/qt/window_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <unordered_map>
#include <vector>

namespace {

// The one action of a list entry and of a link.
const QString ActivateAction = QStringLiteral("activate");

// What is known of one exposed window. The area holds the program's callbacks, and
// AccessibleClientPainted compares fresh content with last to decide which events to send.
// parts[i] stands for line or heading i, so the vector is filled from the front and emptied as a
// whole.
struct Exposure {
    AccessibleClientArea area;
    bool asked = false;                 // a screen reader has the window's interface
    AccessibleContent last;             // as last given to it
    std::vector<QAccessible::Id> parts; // a list's lines or a document's headings, made when
                                        // first asked for
};

// An unordered_map leaves its elements in place when others are added, so a pointer from
// ExposureOf stays good across later insertions.
std::unordered_map<HWND, Exposure>& Exposures() {
    static std::unordered_map<HWND, Exposure> exposures;
    return exposures;
}

Exposure* ExposureOf(HWND window) {
    auto found = Exposures().find(window);
    return found == Exposures().end() ? nullptr : &found->second;
}

// Asks the program afresh on each call, so the interfaces answer with present content, not a
// stored copy. A null or unexposed window gives default content with no text.
AccessibleContent ContentOf(HWND window) {
    AccessibleContent content;
    if (Exposure* exposure = ExposureOf(window); exposure && exposure->area.content) {
        exposure->area.content(window, &content);
    }
    return content;
}

// The size is passed, so a 0 inside the text does not end it. Offsets count UTF-16 units on both
// sides and need no conversion.
QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList LinesOf(const std::u16string& text) {
    QStringList lines = ToQString(text).split(u'\n');
    // A final newline starts no new line: "a\nb\n" splits into "a", "b" and "" and gives two
    // lines. Empty text splits into one empty string and gives none.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

QRect ToQRect(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// A rectangle of the client area on the screen; nothing for an empty one.
QRect OnScreen(const QWidget* area, const RECT& rect) {
    if (!area || rect.right <= rect.left || rect.bottom <= rect.top) {
        return QRect();
    }
    // The corner is mapped and the size kept: (10, 20, 110, 40) becomes a rectangle 100 wide and
    // 20 high.
    return QRect(area->mapToGlobal(QPoint(rect.left, rect.top)), ToQRect(rect).size());
}

// The ids must go together with the interfaces, or child() would look up parts that no longer
// exist.
void ForgetParts(Exposure* exposure) {
    for (QAccessible::Id id : exposure->parts) {
        QAccessible::deleteAccessibleInterface(id);
    }
    exposure->parts.clear();
}

// A part of a drawn client area that has no widget of its own: a line of a list, or a heading of
// a document.
class DrawnPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Holds an index and no text, so what the part says follows the program's content, and an
    // index past the end makes it invalid.
    DrawnPartAccessible(ClientArea* area, QAccessible::Role role, int index)
        : area_(area), role_(role), index_(index) {}

    bool isValid() const override {
        const AccessibleContent content = ContentOf(Window());
        return IsEntry() ? index_ < LinesOf(content.text).size()
                         : index_ < static_cast<int>(content.headings.size());
    }
    // With no QObject behind it, Qt cannot find the part by object; that is why child() registers
    // it and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QWidget* frame = area_ ? area_->window()->widget.data() : nullptr;
        return frame ? frame->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QString();
        }
        const AccessibleContent content = ContentOf(Window());
        if (IsEntry()) {
            // value() gives an empty string for an index past the last line.
            return LinesOf(content.text).value(index_);
        }
        if (index_ >= static_cast<int>(content.headings.size())) {
            return QString();
        }
        const AccessibleHeading& heading = content.headings[index_];
        // The end is exclusive: a heading from 5 to 12 gives 7 units.
        return ToQString(content.text).mid(heading.start, heading.end - heading.start);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const AccessibleContent content = ContentOf(Window());
        if (IsEntry()) {
            // A line without a matching entry has no rectangle, and state() then reports it as
            // invisible and off screen.
            return index_ < static_cast<int>(content.entries.size())
                       ? OnScreen(area_.data(), content.entries[index_].extent)
                       : QRect();
        }
        if (index_ >= static_cast<int>(content.headings.size())) {
            return QRect();
        }
        // From its first character to its last, as far as they are on screen.
        QAccessibleInterface* document = parent();
        QAccessibleTextInterface* text = document ? document->textInterface() : nullptr;
        const AccessibleHeading& heading = content.headings[index_];
        QRect extent;
        // A character with no place on the screen gives an empty rectangle, which adds nothing to
        // the union.
        for (int offset = heading.start; text && offset < heading.end; ++offset) {
            extent |= text->characterRect(offset);
        }
        return extent;
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = rect().isEmpty();
        state.offscreen = state.invisible;
        if (!IsEntry()) {
            state.readOnly = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const AccessibleContent content = ContentOf(Window());
        if (index_ < static_cast<int>(content.entries.size())) {
            const AccessibleEntry& entry = content.entries[index_];
            state.expandable = entry.expandable;
            // Expanded and collapsed both stay unset for an entry that cannot open, so it is not
            // reported as closed.
            state.expanded = entry.expandable && entry.expanded;
            state.collapsed = entry.expandable && !entry.expanded;
        }
        // In a list the caret is the index of the selected line. The line has no widget to hold
        // the keyboard focus, so the area's focus is reported as the line's.
        if (area_ && content.caret == index_) {
            state.selected = true;
            state.focused = area_->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // With two base classes the pointer must be cast to the wanted base before it turns into
        // void*, or the caller would use the wrong address. A heading offers no action.
        return type == QAccessible::ActionInterface && IsEntry()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {ActivateAction}; }
    void doAction(const QString& name) override {
        Exposure* exposure = ExposureOf(Window());
        if (name == ActivateAction && exposure && exposure->area.activate) {
            exposure->area.activate(Window(), index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    HWND Window() const { return area_ ? area_->window() : nullptr; }
    bool IsEntry() const { return role_ == QAccessible::ListItem; }

    QPointer<ClientArea> area_;
    QAccessible::Role role_;
    int index_;
};

// Presents a drawn client area as a document or a list. QAccessibleWidget supplies the real child
// windows; this class adds the drawn parts and the read-only text, asking ContentOf at the moment
// of each question. The role is settled at construction and decides both the text interface and
// the kind of children.
class ClientAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ClientAreaAccessible(ClientArea* area, AccessibleRole role)
        : QAccessibleWidget(area, role == AccessibleRole::Document ? QAccessible::Document
                                                                   : QAccessible::List),
          area_(area), role_(role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && role_ == AccessibleRole::Document) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            // An empty name from the program falls through to whatever name Qt finds for the
            // widget.
            const QString name = ToQString(ContentOf(Window()).name);
            if (!name.isEmpty()) {
                return name;
            }
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = role_ == AccessibleRole::Document;
        return state;
    }

    // A list's children are its lines; a document's are the child windows it holds (a toolbar),
    // then its headings.
    int childCount() const override {
        // A document with one toolbar and three headings has four children: index 0 is the
        // toolbar, 1 to 3 are the headings.
        const AccessibleContent content = ContentOf(Window());
        return role_ == AccessibleRole::List
                   ? static_cast<int>(LinesOf(content.text).size())
                   : QAccessibleWidget::childCount() + static_cast<int>(content.headings.size());
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = role_ == AccessibleRole::List ? 0 : QAccessibleWidget::childCount();
        if (index < windows) {
            return QAccessibleWidget::child(index);
        }
        Exposure* exposure = ExposureOf(Window());
        // Checked against present content before parts are made, so none is created for a line or
        // heading that is not there.
        if (!exposure || index >= childCount()) {
            return nullptr;
        }
        const QAccessible::Role partRole =
            role_ == AccessibleRole::List ? QAccessible::ListItem : QAccessible::Heading;
        // Makes the missing parts in order up to the one asked for, which keeps a part's position
        // equal to its index: asking first for part 2 makes 0, 1 and 2.
        while (static_cast<int>(exposure->parts.size()) <= index - windows) {
            auto* part =
                new DrawnPartAccessible(area_, partRole, static_cast<int>(exposure->parts.size()));
            // Once registered, the interface belongs to Qt's cache and is reached by its id until
            // ForgetParts deletes it.
            exposure->parts.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(exposure->parts[index - windows]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int windows = role_ == AccessibleRole::List ? 0 : QAccessibleWidget::childCount();
        // The upper bound discards a widget found inside a list, whose children are its lines
        // alone.
        if (const int found = QAccessibleWidget::indexOfChild(child);
            found >= 0 && found < windows) {
            return found;
        }
        Exposure* exposure = ExposureOf(Window());
        for (std::size_t i = 0; exposure && i < exposure->parts.size(); ++i) {
            // Compares with the parts already made; an interface that child() did not make, or
            // that was forgotten since, gives -1.
            if (QAccessible::accessibleInterface(exposure->parts[i]) == child) {
                return windows + static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (role_ == AccessibleRole::Document) {
            return QAccessibleWidget::childAt(x, y);
        }
        // An entry with an empty rectangle contains no point and is passed over.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* entry = child(i);
            if (entry && entry->rect().contains(x, y)) {
                return entry;
            }
        }
        return nullptr;
    }

    // The text interface of a document: read-only; the selection is the program's (a search
    // match), and characters have their places on the screen.
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    // Counts UTF-16 units, the measure that the text interface's offsets use.
    int characterCount() const override { return static_cast<int>(Text().size()); }
    int cursorPosition() const override { return ContentOf(Window()).caret; }
    void setCursorPosition(int) override {}
    int selectionCount() const override {
        const AccessibleContent content = ContentOf(Window());
        // An empty range is no selection: start 4 and end 4 give 0.
        return content.selectionEnd > content.selectionStart ? 1 : 0;
    }
    void selection(int index, int* start, int* end) const override {
        const AccessibleContent content = ContentOf(Window());
        // Both results are written in any case, as 0 and 0 for another index or when nothing is
        // selected.
        const bool any = index == 0 && content.selectionEnd > content.selectionStart;
        *start = any ? content.selectionStart : 0;
        *end = any ? content.selectionEnd : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override {
        Exposure* exposure = ExposureOf(Window());
        RECT extent{};
        // When the program cannot place the character, the answer is an empty rectangle, which the
        // union in a heading's rect() relies on.
        if (!exposure || !exposure->area.characterExtent ||
            !exposure->area.characterExtent(Window(), offset, &extent)) {
            return QRect();
        }
        return OnScreen(area_.data(), extent);
    }
    int offsetAtPoint(const QPoint& point) const override {
        Exposure* exposure = ExposureOf(Window());
        if (!exposure || !exposure->area.offsetAtPoint || !area_) {
            return -1;
        }
        // The point comes in screen coordinates, while the program's callback takes client ones.
        const QPoint inside = area_->mapFromGlobal(point);
        return exposure->area.offsetAtPoint(Window(), POINT{inside.x(), inside.y()});
    }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one run without attributes, whatever offset is asked about.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    using QAccessibleWidget::text;

  private:
    // None once the widget is gone, which has no exposure and so no content.
    HWND Window() const { return area_ ? area_->window() : nullptr; }
    QString Text() const { return ToQString(ContentOf(Window()).text); }

    QPointer<ClientArea> area_;
    AccessibleRole role_;
};

// A top-level window: the main window a frame, a dialog a dialog, named by its title.
class FrameAccessible : public QAccessibleWidget {
  public:
    // The role is chosen when the interface is made. A frame not tied to a window counts as a
    // plain window.
    explicit FrameAccessible(FrameWindow* frame)
        : QAccessibleWidget(frame, frame->window() && frame->window()->dialog
                                       ? QAccessible::Dialog
                                       : QAccessible::Window) {}
};

// A control that draws itself as a link.
class LinkAccessible : public QAccessibleWidget {
  public:
    LinkAccessible(QWidget* widget, HWND control)
        : QAccessibleWidget(widget, QAccessible::Link), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        // control_ is a bare handle that can outlast its control, so IsWindow is asked before
        // anything is read through it.
        if (kind == QAccessible::Name && IsWindow(control_)) {
            return QString::fromStdU16String(control_->title);
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {ActivateAction}; }
    void doAction(const QString& name) override {
        if (name == ActivateAction && IsWindow(control_) && IsWindow(control_->parent)) {
            // The parent gets the WM_COMMAND with BN_CLICKED that a clicked button sends, so its
            // ordinary command handling answers.
            SendMessageW(control_->parent, WM_COMMAND, MAKEWPARAM(control_->controlId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(control_));
        }
    }

  private:
    HWND control_;
};

// The mark that ExposeControlAsLink sets on a widget and MakeInterface looks for.
constexpr char LinkProperty[] = "lumeraLink";

// The factory Qt calls for an object that has no interface yet. Frames are tried first, then
// marked links, then exposed client areas; null for any other object lets Qt go on to its other
// factories.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* frame = dynamic_cast<FrameWindow*>(object)) {
        return new FrameAccessible(frame);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(LinkProperty).toBool()) {
        return new LinkAccessible(widget, WindowForWidget(widget));
    }
    auto* area = dynamic_cast<ClientArea*>(object);
    Exposure* exposure = area ? ExposureOf(area->window()) : nullptr;
    if (!exposure) {
        return nullptr;
    }
    // From here on AccessibleClientPainted sends events. The present content becomes the baseline,
    // so the next paint reports just what changed since.
    exposure->asked = true;
    exposure->last = ContentOf(area->window());
    return new ClientAreaAccessible(area, exposure->area.role);
}

void TellListChanges(Exposure* exposure, QWidget* area, const AccessibleContent& now) {
    if (now.text != exposure->last.text) {
        // The old parts go before the event is sent, since a screen reader may ask for the
        // children again in answer to it.
        ForgetParts(exposure);
        QAccessibleEvent reordered(area, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    // Both must be equal to stay silent, because after a change of text the same index can mean
    // another entry. A plain repaint ends here.
    if (now.caret == exposure->last.caret && now.text == exposure->last.text) {
        return;
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(area);
    // child() makes the line's part if it was not asked for before. A caret that matches no line
    // gives no entry and no event.
    if (QAccessibleInterface* entry = list ? list->child(now.caret) : nullptr) {
        QAccessibleEvent selected(entry, QAccessible::Selection);
        QAccessible::updateAccessibility(&selected);
        // Without this test a repaint of an unfocused list would tell the screen reader that focus
        // had moved there.
        if (area->hasFocus()) {
            QAccessibleEvent focused(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
}

// Sends an event for each kind of change found. New text is announced before selection and caret,
// so the offsets in those events refer to text the screen reader has been told of.
void TellDocumentChanges(Exposure* exposure, QWidget* area, const AccessibleContent& now) {
    const AccessibleContent& last = exposure->last;
    if (now.name != last.name) {
        QAccessibleEvent renamed(area, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (now.text != last.text) {
        ForgetParts(exposure);
        QAccessibleEvent reordered(area, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
        // The old text is given as replaced whole from offset 0; no smaller difference is worked
        // out.
        QAccessibleTextUpdateEvent updated(area, 0, ToQString(last.text), ToQString(now.text));
        QAccessible::updateAccessibility(&updated);
    }
    if (now.selectionStart != last.selectionStart || now.selectionEnd != last.selectionEnd) {
        QAccessibleTextSelectionEvent selected(area, now.selectionStart, now.selectionEnd);
        QAccessible::updateAccessibility(&selected);
    }
    // The caret is announced again after a change of text even at the same offset, because it now
    // stands in other text.
    if (now.caret != last.caret || now.text != last.text) {
        QAccessibleTextCursorEvent moved(area, now.caret);
        QAccessible::updateAccessibility(&moved);
    }
}

} // namespace

void InstallAccessibleInterfaces() {
    // Both Expose functions call this first, so the factory is in place whichever of them is used;
    // the flag keeps later calls from installing it again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MakeInterface);
        installed = true;
    }
}

void ExposeClientArea(HWND window, const AccessibleClientArea& area) {
    InstallAccessibleInterfaces();
    // An area without a content callback is not recorded, and MakeInterface then gives no
    // interface for it.
    if (IsWindow(window) && area.content) {
        Exposures()[window].area = area;
    }
}

void ExposeControlAsLink(HWND control) {
    InstallAccessibleInterfaces();
    if (IsWindow(control) && control->widget) {
        // The mark is read when Qt first asks for the widget's interface, and Qt keeps the one it
        // gets, so the mark must be set before then.
        control->widget->setProperty(LinkProperty, true);
    }
}

// Turns a paint into accessibility events. Until a screen reader has asked for the window, it
// stops before ContentOf and costs little more than a lookup. The lookup also comes before the
// handle is read, so a null or unexposed window ends here.
void AccessibleClientPainted(HWND window) {
    Exposure* exposure = ExposureOf(window);
    if (!exposure || !exposure->asked || !window->client) {
        return;
    }
    AccessibleContent now = ContentOf(window);
    if (exposure->area.role == AccessibleRole::List) {
        TellListChanges(exposure, window->client, now);
    } else {
        TellDocumentChanges(exposure, window->client, now);
    }
    // Replaced last, because the two Tell functions compare against the previous content.
    exposure->last = std::move(now);
}
