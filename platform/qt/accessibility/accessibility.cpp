// What the system's screen readers see of the program's windows, through Qt's accessibility
// support: the frames as a frame or dialogs named by their captions, a client area the program
// draws itself as a read-only document with a text interface or as a list whose lines are its
// entries, and a control that draws itself as a link.
#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/accessible_client.h"
#include "platform/dialogs/button_control.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QtMath>

#include <algorithm>

#include <unordered_map>
#include <vector>

namespace {

// The one action of a list entry and of a link.
const QString ActivateAction = QStringLiteral("activate");

// One record per exposed window, made by ExposeClientArea and erased when the client area is
// destroyed. `parts` and `overlay` hold ids of interfaces registered with Qt, so dropping an id
// without deleteAccessibleInterface would leave its interface behind.
struct Exposure {
    AccessibleClientArea area;
    bool asked = false;                 // a screen reader has the window's interface
    AccessibleContent last;             // as last given to it
    std::vector<QAccessible::Id> parts; // a list's lines or a document's headings, made when
                                        // first asked for
    QAccessible::Id overlay = 0;        // what is drawn over a document
    bool focused = false;               // the area had the focus when last painted
};

std::unordered_map<HWND, Exposure>& Exposures() {
    static std::unordered_map<HWND, Exposure> exposures;
    return exposures;
}

// The pointer stays good when other windows are added, since a rehash of an unordered_map does not
// move its elements; it ends with this window's own entry.
Exposure* ExposureOf(HWND window) {
    auto found = Exposures().find(window);
    return found == Exposures().end() ? nullptr : &found->second;
}

// Asks the program afresh at each call and keeps nothing, so two calls in one method can differ if
// the view changed in between. A window that is not exposed gives a default-constructed record
// instead of an error.
AccessibleContent ContentOf(HWND window) {
    AccessibleContent content;
    if (Exposure* exposure = ExposureOf(window); exposure && exposure->area.content) {
        exposure->area.content(window, &content);
    }
    return content;
}

QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList LinesOf(const std::u16string& text) {
    QStringList lines = ToQString(text).split(u'\n');
    // Splitting leaves an empty piece after a closing line feed, and one for an empty text.
    // Dropping it makes "a\nb\n" two lines and an empty text none; an empty line further up still
    // counts, which keeps line numbers in step with the entries.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

QRect ToQRect(const RECT& rect) {
    // Built from a width and height because RECT's right and bottom lie just outside: left 10 and
    // right 30 give a width of 20.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Screen readers and magnifiers place what they are told in the screen's own pixels; Qt counts
// in pixels scaled by the device pixel ratio (QT_SCALE_FACTOR), so every place the program gives
// is scaled back to the screen's.
QRect InDevicePixels(const QWidget* area, const QRect& rect) {
    const qreal ratio = area->devicePixelRatioF();
    return QRect(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                 QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
}

QPoint FromDevicePixels(const QWidget* area, const QPoint& point) {
    const qreal ratio = area->devicePixelRatioF();
    // Rounded down so that both device pixels of a doubled pixel lead back to it: at a ratio of 2,
    // 100 and 101 give 50. Rounding to the nearest would send 101 to 51.
    return QPoint(qFloor(point.x() / ratio), qFloor(point.y() / ratio));
}

// A rectangle of the client area on the screen; nothing for an empty one.
QRect OnScreen(const QWidget* area, const RECT& rect) {
    if (!area || rect.right <= rect.left || rect.bottom <= rect.top) {
        return QRect();
    }
    return InDevicePixels(
        area, QRect(area->mapToGlobal(QPoint(rect.left, rect.top)), ToQRect(rect).size()));
}

// The run's font and colours, named as Qt's own text widgets name them.
QString AttributesOf(const AccessibleRun& run) {
    QFont font = QApplication::font();
    const QString family = run.family.empty() ? font.family() : ToQString(run.family);
    const int points = run.points > 0 ? run.points : font.pointSize();
    auto colour = [](COLORREF c) {
        // A COLORREF holds red in its lowest byte, then green, then blue: 0x00FF8000 gives
        // rgb(0,128,255).
        return QStringLiteral("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg(c >> 16);
    };
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;color:%4;"
                          "background-color:%5;")
        .arg(family)
        .arg(points)
        .arg(run.weight)
        .arg(colour(run.colour), colour(run.background));
}

// The row of a document holding the offset, as its start and end: -1 for none.
std::pair<int, int> RowAt(const AccessibleContent& content, int offset) {
    const std::vector<int>& rows = content.rows;
    const int length = static_cast<int>(content.text.size());
    // No row holds the end of the text itself, nor an offset before the first row starts; these
    // checks also make sure that next - 1 below exists.
    if (offset < 0 || offset >= length || rows.empty() || offset < rows.front()) {
        return {-1, -1};
    }
    // `rows` must ascend, as each entry is the offset where a row starts. With starts 0, 10, 25
    // and 40 characters, offset 10 gives 10 to 25 and offset 30 gives 25 to 40.
    const auto next = std::upper_bound(rows.begin(), rows.end(), offset);
    return {*(next - 1), next == rows.end() ? length : *next};
}

// Qt owns a registered interface and frees it through its id. The part at each index is made anew
// when next asked for; the overlay is kept apart and is not touched here.
void ForgetParts(Exposure* exposure) {
    for (QAccessible::Id id : exposure->parts) {
        QAccessible::deleteAccessibleInterface(id);
    }
    exposure->parts.clear();
}

// A part of a drawn client area that has no widget of its own: a line of a list, a heading of a
// document, or what is drawn over a document (its overlay).
class DrawnPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Keeps only its kind and number and looks up the rest in the current content at each call, so
    // it holds no text that could go stale. `index` is the line in a list, the place among the
    // headings in a document, and 0 for the overlay; the role given decides which of these it is.
    DrawnPartAccessible(ClientArea* area, QAccessible::Role role, int index)
        : area_(area), role_(role), index_(index) {}

    bool isValid() const override {
        const AccessibleContent content = ContentOf(Window());
        if (IsEntry()) {
            return index_ < LinesOf(content.text).size();
        }
        return IsOverlay() ? !content.overlay.empty()
                           : index_ < static_cast<int>(content.headings.size());
    }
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
        const AccessibleContent content = ContentOf(Window());
        if (IsHeading() && kind == QAccessible::Description) {
            // Qt gives screen readers no object attributes, so a heading says its level here.
            const AccessibleHeading* heading = HeadingOf(content);
            return heading ? QStringLiteral("level %1").arg(heading->level) : QString();
        }
        if (kind != QAccessible::Name) {
            return QString();
        }
        if (IsEntry()) {
            return LinesOf(content.text).value(index_);
        }
        if (IsOverlay()) {
            return LinesOf(content.overlay).join(u' ');
        }
        const AccessibleHeading* heading = HeadingOf(content);
        return heading ? ToQString(content.text).mid(heading->start, heading->end - heading->start)
                       : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const AccessibleContent content = ContentOf(Window());
        if (IsEntry()) {
            return index_ < static_cast<int>(content.entries.size())
                       ? OnScreen(area_.data(), content.entries[index_].extent)
                       : QRect();
        }
        if (IsOverlay()) {
            return OnScreen(area_.data(), content.overlayExtent);
        }
        const AccessibleHeading* heading = HeadingOf(content);
        // From its first character to its last, as far as they are on screen.
        QAccessibleInterface* document = parent();
        QAccessibleTextInterface* text = document ? document->textInterface() : nullptr;
        // Starts null, so the first visible character sets it and each further one widens it. The
        // loop asks the program for every character in turn, so its cost grows with the length of
        // the heading.
        QRect extent;
        for (int offset = heading ? heading->start : 0; text && heading && offset < heading->end;
             ++offset) {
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
            state.expanded = entry.expandable && entry.expanded;
            state.collapsed = entry.expandable && !entry.expanded;
        }
        // In a list, the content's caret is the number of the selected line; in a document it is a
        // text offset. An entry is the focused one only while the list itself has the keyboard.
        if (area_ && content.caret == index_) {
            state.selected = true;
            state.focused = area_->hasFocus();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the action base is needed because, with two bases, its address differs from
        // that of `this`, and the caller gets only a void pointer. The overlay gives none, as
        // doAction has nothing to do for it.
        return type == QAccessible::ActionInterface && !IsOverlay()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    // A list entry's action activates it; a heading's moves the document's caret to it, and so
    // the reading position.
    QStringList actionNames() const override { return {ActivateAction}; }
    void doAction(const QString& name) override {
        Exposure* exposure = ExposureOf(Window());
        if (name != ActivateAction || !exposure) {
            return;
        }
        if (IsEntry() && exposure->area.activate) {
            exposure->area.activate(Window(), index_);
        }
        const AccessibleContent content = ContentOf(Window());
        const AccessibleHeading* heading = IsHeading() ? HeadingOf(content) : nullptr;
        if (heading && exposure->area.moveCaret) {
            exposure->area.moveCaret(Window(), heading->start);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    HWND Window() const { return area_ ? area_->window() : nullptr; }
    bool IsEntry() const { return role_ == QAccessible::ListItem; }
    bool IsHeading() const { return role_ == QAccessible::Heading; }
    bool IsOverlay() const { return role_ == QAccessible::StatusBar; }
    const AccessibleHeading* HeadingOf(const AccessibleContent& content) const {
        return index_ < static_cast<int>(content.headings.size()) ? &content.headings[index_]
                                                                  : nullptr;
    }

    QPointer<ClientArea> area_;
    QAccessible::Role role_;
    int index_;
};

// Serves both roles with one class: a list presents its lines as children, a document its text
// through the text interface. Questions are answered from ContentOf at the time they come, and
// requests to move the caret, select or scroll are passed on to the program's callbacks, each of
// which may be unset and is then left out. What this class does not answer itself falls to
// QAccessibleWidget.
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
    // then its headings, then what is drawn over it.
    int childCount() const override {
        const AccessibleContent content = ContentOf(Window());
        // child() and indexOfChild() use the same layout: with one child window, three headings
        // and an overlay, the window is 0, the headings are 1 to 3 and the overlay is 4, five in
        // all.
        return role_ == AccessibleRole::List
                   ? static_cast<int>(LinesOf(content.text).size())
                   : QAccessibleWidget::childCount() + static_cast<int>(content.headings.size()) +
                         (content.overlay.empty() ? 0 : 1);
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = role_ == AccessibleRole::List ? 0 : QAccessibleWidget::childCount();
        if (index < windows) {
            return QAccessibleWidget::child(index);
        }
        Exposure* exposure = ExposureOf(Window());
        if (!exposure || index >= childCount()) {
            return nullptr;
        }
        const AccessibleContent content = ContentOf(Window());
        const int headings = static_cast<int>(content.headings.size());
        if (role_ == AccessibleRole::Document && index - windows == headings) {
            if (!exposure->overlay) {
                // Made once and kept while the overlay comes and goes, since its text and place
                // are read from the content each time.
                exposure->overlay = QAccessible::registerAccessibleInterface(
                    new DrawnPartAccessible(area_, QAccessible::StatusBar, 0));
            }
            return QAccessible::accessibleInterface(exposure->overlay);
        }
        const QAccessible::Role partRole =
            role_ == AccessibleRole::List ? QAccessible::ListItem : QAccessible::Heading;
        // A part's number is its place in `parts`, so the gap up to the wanted one is filled in
        // order: asking for the third first makes all three.
        while (static_cast<int>(exposure->parts.size()) <= index - windows) {
            auto* part =
                new DrawnPartAccessible(area_, partRole, static_cast<int>(exposure->parts.size()));
            exposure->parts.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(exposure->parts[index - windows]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int windows = role_ == AccessibleRole::List ? 0 : QAccessibleWidget::childCount();
        if (const int found = QAccessibleWidget::indexOfChild(child);
            found >= 0 && found < windows) {
            return found;
        }
        Exposure* exposure = ExposureOf(Window());
        for (std::size_t i = 0; exposure && i < exposure->parts.size(); ++i) {
            if (QAccessible::accessibleInterface(exposure->parts[i]) == child) {
                return windows + static_cast<int>(i);
            }
        }
        if (exposure && exposure->overlay &&
            QAccessible::accessibleInterface(exposure->overlay) == child) {
            return windows + static_cast<int>(ContentOf(Window()).headings.size());
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (role_ == AccessibleRole::Document) {
            return QAccessibleWidget::childAt(x, y);
        }
        // Entry rectangles are in the screen's own pixels, as is the point, so they compare
        // directly. Entries out of view have an empty rectangle, which contains no point.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* entry = child(i);
            if (entry && entry->rect().contains(x, y)) {
                return entry;
            }
        }
        return nullptr;
    }

    // The text interface of a document: read-only; lines are the rows as drawn, and the caret,
    // the selection and bringing text into view are requests the program answers by moving the
    // view.
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        // Only lines need the drawn rows; Qt's base class works out characters, words and the
        // other boundaries from the text itself, which does not show where rows break.
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        }
        return Row(ContentOf(Window()), offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        }
        const AccessibleContent content = ContentOf(Window());
        // An offset at or past the end counts as being in the last row. With rows at 0, 10 and 25
        // and 40 characters, offset 40 becomes 39, whose row starts at 25, and the character
        // before it, 24, gives the row 10 to 25. From the first row, the offset looked up is -1
        // and the result is empty.
        const int last = static_cast<int>(content.text.size()) - 1;
        const int rowStart = RowAt(content, std::min(offset, last)).first;
        return Row(content, rowStart - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        }
        const AccessibleContent content = ContentOf(Window());
        const int rowEnd = RowAt(content, offset).second;
        // Where no row follows, the result is empty and both ends are set to the length of the
        // text; this covers an offset outside the rows, for which RowAt gives -1.
        if (rowEnd < 0 || rowEnd >= static_cast<int>(content.text.size())) {
            *start = *end = static_cast<int>(content.text.size());
            return QString();
        }
        return Row(content, rowEnd, start, end);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    int cursorPosition() const override { return ContentOf(Window()).caret; }
    void setCursorPosition(int offset) override {
        if (Exposure* exposure = ExposureOf(Window()); exposure && exposure->area.moveCaret) {
            exposure->area.moveCaret(Window(), offset);
        }
    }
    int selectionCount() const override {
        const AccessibleContent content = ContentOf(Window());
        return content.selectionEnd > content.selectionStart ? 1 : 0;
    }
    void selection(int index, int* start, int* end) const override {
        const AccessibleContent content = ContentOf(Window());
        const bool any = index == 0 && content.selectionEnd > content.selectionStart;
        *start = any ? content.selectionStart : 0;
        *end = any ? content.selectionEnd : 0;
    }
    // The view has one selection: adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0 && selectionCount() == 1) {
            setSelection(0, 0, 0);
        }
    }
    void setSelection(int index, int start, int end) override {
        Exposure* exposure = ExposureOf(Window());
        if (index == 0 && exposure && exposure->area.select) {
            exposure->area.select(Window(), start, end);
        }
    }
    QRect characterRect(int offset) const override {
        Exposure* exposure = ExposureOf(Window());
        RECT extent{};
        // A missing callback and a callback that gives false both mean that the character has no
        // place on screen; the null rectangle then adds nothing to a heading's extent.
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
        // The point comes in the screen's own pixels and must be scaled down before mapFromGlobal,
        // which counts in Qt's; the other order would miss on a scaled screen.
        const QPoint inside = area_->mapFromGlobal(FromDevicePixels(area_.data(), point));
        return exposure->area.offsetAtPoint(Window(), POINT{inside.x(), inside.y()});
    }
    void scrollToSubstring(int start, int end) override {
        if (Exposure* exposure = ExposureOf(Window()); exposure && exposure->area.scrollTo) {
            exposure->area.scrollTo(Window(), start, end);
        }
    }
    QString attributes(int offset, int* start, int* end) const override {
        const AccessibleContent content = ContentOf(Window());
        for (const AccessibleRun& run : content.runs) {
            // Runs include their start and exclude their end, so adjoining runs do not both claim
            // an offset. An offset in no run gets no attributes and the whole text as its range.
            if (run.start <= offset && offset < run.end) {
                *start = run.start;
                *end = run.end;
                return AttributesOf(run);
            }
        }
        *start = 0;
        *end = characterCount();
        return QString();
    }
    QRect rect() const override {
        return area_ ? InDevicePixels(area_.data(), QAccessibleWidget::rect()) : QRect();
    }

    using QAccessibleWidget::text;

  private:
    // None once the widget is gone, which has no exposure and so no content.
    HWND Window() const { return area_ ? area_->window() : nullptr; }
    QString Text() const { return ToQString(ContentOf(Window()).text); }
    static QString Row(const AccessibleContent& content, int offset, int* start, int* end) {
        // No row is -1 to -1, which becomes 0 to 0 and so an empty string. `start` and `end` must
        // not be null, as they are written in every case.
        const auto [rowStart, rowEnd] = RowAt(content, offset);
        *start = std::max(rowStart, 0);
        *end = std::max(rowEnd, 0);
        return ToQString(content.text).mid(*start, *end - *start);
    }

    QPointer<ClientArea> area_;
    AccessibleRole role_;
};

// A top-level window: the main window a frame, a dialog a dialog, named by its title.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(FrameWindow* frame)
        : QAccessibleWidget(frame, frame->window() && frame->window()->dialog
                                       ? QAccessible::Dialog
                                       : QAccessible::Window) {}
};

// A control that draws itself as a link.
class LinkAccessible : public QAccessibleWidget {
  public:
    // The handle is kept apart from the widget, and each use tests it with IsWindow first, because
    // the control can be destroyed while the interface is still held.
    LinkAccessible(QWidget* widget, HWND control)
        : QAccessibleWidget(widget, QAccessible::Link), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && IsWindow(control_)) {
            return QString::fromStdU16String(control_->title);
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {ActivateAction}; }
    void doAction(const QString& name) override {
        if (name == ActivateAction && IsWindow(control_) && IsWindow(control_->parent)) {
            // Sends the parent what a click on a button sends: the control's id and BN_CLICKED in
            // wParam, the control in lParam, so the dialog needs no separate handling for screen
            // readers.
            SendMessageW(control_->parent, WM_COMMAND, MAKEWPARAM(control_->controlId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(control_));
        }
    }

  private:
    HWND control_;
};

constexpr char LinkProperty[] = "lumeraLink";

// Qt asks this factory for the interface of an object and keeps what it gets. Null leaves the
// object to Qt's other factories, so anything that is not a frame, a marked link or an exposed
// client area gets Qt's usual interface.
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
    // From here on, paints of this window are compared with `last`. It is filled now so that the
    // first comparison tells only what has changed since, not the whole content.
    exposure->asked = true;
    exposure->last = ContentOf(area->window());
    return new ClientAreaAccessible(area, exposure->area.role);
}

void TellListChanges(Exposure* exposure, QWidget* area, const AccessibleContent& now) {
    if (now.name != exposure->last.name) { // the year list is named by the year it shows
        QAccessibleEvent renamed(area, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (now.text != exposure->last.text) {
        // The old parts go before the event, since a screen reader may answer it at once by asking
        // for children and must get new ones.
        ForgetParts(exposure);
        QAccessibleEvent reordered(area, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    // A list that has just got the focus tells which entry has it, so that opening a dialog
    // says where the reader is in it.
    const bool gotFocus = area->hasFocus() && !exposure->focused;
    // Stored before the early return below, as otherwise a loss of focus would go unnoticed and
    // the next gain would not be told.
    exposure->focused = area->hasFocus();
    // A changed text tells the entry again even when the caret's number is the same, since another
    // line may now stand there.
    if (!gotFocus && now.caret == exposure->last.caret && now.text == exposure->last.text) {
        return;
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(area);
    if (QAccessibleInterface* entry = list ? list->child(now.caret) : nullptr) {
        QAccessibleEvent selected(entry, QAccessible::Selection);
        QAccessible::updateAccessibility(&selected);
        // The selection is told even without the keyboard focus; a focus event then would draw the
        // screen reader away from the control the reader is using.
        if (area->hasFocus()) {
            QAccessibleEvent focused(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
}

// Sends each kind of change as its own event, children and text before selection and caret, so
// that the offsets in the later events refer to a text already announced.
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
        QAccessibleTextUpdateEvent updated(area, 0, ToQString(last.text), ToQString(now.text));
        QAccessible::updateAccessibility(&updated);
    }
    if (now.overlay != last.overlay || now.headings.size() != last.headings.size()) {
        QAccessibleEvent reordered(area, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    if (now.selectionStart != last.selectionStart || now.selectionEnd != last.selectionEnd) {
        QAccessibleTextSelectionEvent selected(area, now.selectionStart, now.selectionEnd);
        QAccessible::updateAccessibility(&selected);
    }
    if (now.caret != last.caret || now.text != last.text) {
        QAccessibleTextCursorEvent moved(area, now.caret);
        QAccessible::updateAccessibility(&moved);
    }
}

} // namespace

void InstallAccessibleInterfaces() {
    // Both Expose functions come through here first, so the factory and the paint hook are in
    // place, once, before any area or link is exposed.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MakeInterface);
        SetClientPaintedHook(AccessibleClientPainted);
        installed = true;
    }
}

// Call this after the client area exists and before a screen reader asks for it: Qt keeps the
// first interface made for an object, so one made earlier would stay Qt's plain one. The call does
// nothing without a window, its client area or a content callback.
void ExposeClientArea(HWND window, const AccessibleClientArea& area) {
    InstallAccessibleInterfaces();
    if (!IsWindow(window) || !area.content || !window->client) {
        return;
    }
    auto [entry, added] = Exposures().try_emplace(window);
    // A second call for the same window replaces the callbacks but adds no second clean-up. An
    // interface already made keeps its first role, so the role should stay the same.
    entry->second.area = area;
    if (added) {
        // The window's handle outlives it; what was exposed for it, and the parts made for
        // screen readers, go with its client area.
        QObject::connect(window->client, &QObject::destroyed, [window] {
            if (Exposure* exposure = ExposureOf(window)) {
                ForgetParts(exposure);
                if (exposure->overlay) {
                    QAccessible::deleteAccessibleInterface(exposure->overlay);
                }
                Exposures().erase(window);
            }
        });
    }
}

void ExposeControlAsLink(HWND control) {
    InstallAccessibleInterfaces();
    if (IsWindow(control) && control->widget) {
        // Like ExposeClientArea, this has to come before the widget's first interface is made;
        // afterwards the property is no longer looked at.
        control->widget->setProperty(LinkProperty, true);
    }
}

void DescribeWindow(HWND window, const WCHAR* description) {
    if (IsWindow(window) && window->widget && description) {
        window->widget->setAccessibleDescription(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(description)));
    }
}

void TellAccessibleChanges(HWND window) {
    AccessibleClientPainted(window);
}

// Reached after a paint through the hook set in InstallAccessibleInterfaces. Until a screen reader
// has asked for the window, it returns before the program is asked for its content, so painting
// costs little more than a look-up.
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
    // Stored only after the comparison, which needs the previous content; `now` is not used again
    // and can be moved.
    exposure->last = std::move(now);
}
