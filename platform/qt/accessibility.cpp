// A client area the program draws itself, as Qt's accessibility support sees it: a read-only
// document with a text interface, or a list whose lines are its entries.
#include "platform/accessibility.h"
#include "platform/accessible_client.h"
#include "platform/qt/window_object.h"
#include "platform/qt/window_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <unordered_map>
#include <vector>

namespace {

struct Exposure {
    AccessibleRole role = AccessibleRole::Document;
    AccessibleContentProc content = nullptr;
    bool asked = false;      // a screen reader has the window's interface
    std::u16string lastText; // as last given to it
    int lastCaret = 0;
    std::vector<QAccessible::Id> entries; // a list's line interfaces, made when first asked for
};

std::unordered_map<HWND, Exposure>& Exposures() {
    static std::unordered_map<HWND, Exposure> exposures;
    return exposures;
}

Exposure* ExposureOf(HWND window) {
    auto found = Exposures().find(window);
    return found == Exposures().end() ? nullptr : &found->second;
}

AccessibleContent ContentOf(HWND window) {
    AccessibleContent content;
    if (Exposure* exposure = ExposureOf(window)) {
        exposure->content(window, &content);
    }
    return content;
}

QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList LinesOf(const std::u16string& text) {
    QStringList lines = ToQString(text).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

void ForgetEntries(Exposure* exposure) {
    for (QAccessible::Id id : exposure->entries) {
        QAccessible::deleteAccessibleInterface(id);
    }
    exposure->entries.clear();
}

// One line of a list.
class ListEntryAccessible : public QAccessibleInterface {
  public:
    ListEntryAccessible(ClientArea* list, int line) : list_(list), line_(line) {}

    bool isValid() const override { return line_ < LinesOf(ContentOf(Window()).text).size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QWidget* frame = list_ ? list_->window()->widget.data() : nullptr;
        return frame ? frame->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? LinesOf(ContentOf(Window()).text).value(line_)
                                         : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        if (list_ && ContentOf(Window()).caret == line_) {
            state.selected = true;
            state.focused = list_->hasFocus();
        }
        return state;
    }

  private:
    HWND Window() const { return list_ ? list_->window() : nullptr; }

    QPointer<ClientArea> list_;
    int line_;
};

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

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = role_ == AccessibleRole::Document;
        return state;
    }

    // A list's children are its lines; a document keeps the child windows it holds (a toolbar).
    int childCount() const override {
        return role_ == AccessibleRole::List ? static_cast<int>(Lines().size())
                                             : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        if (role_ == AccessibleRole::Document) {
            return QAccessibleWidget::child(index);
        }
        Exposure* exposure = ExposureOf(Window());
        if (!exposure || index < 0 || index >= childCount()) {
            return nullptr;
        }
        while (static_cast<int>(exposure->entries.size()) <= index) {
            auto* entry =
                new ListEntryAccessible(area_, static_cast<int>(exposure->entries.size()));
            exposure->entries.push_back(QAccessible::registerAccessibleInterface(entry));
        }
        return QAccessible::accessibleInterface(exposure->entries[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (role_ == AccessibleRole::Document) {
            return QAccessibleWidget::indexOfChild(child);
        }
        Exposure* exposure = ExposureOf(Window());
        for (std::size_t i = 0; exposure && i < exposure->entries.size(); ++i) {
            if (QAccessible::accessibleInterface(exposure->entries[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The text interface of a document: read-only, no selection, no positions of characters.
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    int cursorPosition() const override { return ContentOf(Window()).caret; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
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
    QStringList Lines() const { return LinesOf(ContentOf(Window()).text); }

    QPointer<ClientArea> area_;
    AccessibleRole role_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    auto* area = dynamic_cast<ClientArea*>(object);
    Exposure* exposure = area ? ExposureOf(area->window()) : nullptr;
    if (!exposure) {
        return nullptr;
    }
    AccessibleContent now = ContentOf(area->window());
    exposure->asked = true;
    exposure->lastText = now.text;
    exposure->lastCaret = now.caret;
    return new ClientAreaAccessible(area, exposure->role);
}

} // namespace

void ExposeClientArea(HWND window, AccessibleRole role, AccessibleContentProc content) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MakeInterface);
        installed = true;
    }
    if (IsWindow(window) && content) {
        Exposure& exposure = Exposures()[window];
        exposure.role = role;
        exposure.content = content;
    }
}

void AccessibleClientPainted(HWND window) {
    Exposure* exposure = ExposureOf(window);
    if (!exposure || !exposure->asked || !window->client) {
        return;
    }
    AccessibleContent now = ContentOf(window);
    const bool textChanged = now.text != exposure->lastText;
    const bool caretMoved = now.caret != exposure->lastCaret;
    QWidget* area = window->client;
    if (textChanged) {
        if (exposure->role == AccessibleRole::List) {
            ForgetEntries(exposure);
            QAccessibleEvent reordered(area, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        } else {
            QAccessibleTextUpdateEvent updated(area, 0, ToQString(exposure->lastText),
                                               ToQString(now.text));
            QAccessible::updateAccessibility(&updated);
        }
    }
    if (caretMoved || textChanged) {
        if (exposure->role == AccessibleRole::List) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(area);
            if (QAccessibleInterface* entry = list ? list->child(now.caret) : nullptr) {
                QAccessibleEvent selected(entry, QAccessible::Selection);
                QAccessible::updateAccessibility(&selected);
            }
        } else {
            QAccessibleTextCursorEvent moved(area, now.caret);
            QAccessible::updateAccessibility(&moved);
        }
    }
    exposure->lastText = std::move(now.text);
    exposure->lastCaret = now.caret;
}
