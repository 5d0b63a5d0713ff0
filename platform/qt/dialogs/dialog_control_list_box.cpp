// The LISTBOX class: one column of text entries with a single selection, kept in the order added
// or, with LBS_SORT, in alphabetical order without case. With LBS_NOTIFY the dialog hears of a
// selection the reader makes, a double click and the focus arriving; selections the logic makes
// are not told.
#include "platform/dialogs/list_box.h"
#include "platform/qt/dialogs/dialog_controls.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window_focus.h"

#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The style bit tested here is set by MakeListBox from the template's words.
void Notify(HWND control, WORD code) {
    if (control->style & LBS_NOTIFY) {
        SendMessageW(control->parent, WM_COMMAND, MAKEWPARAM(control->controlId, code),
                     reinterpret_cast<LPARAM>(control));
    }
}

QListWidget* ListOf(HWND control) {
    return qobject_cast<QListWidget*>(control->widget.data());
}

// A null pointer gives an empty string, which SelectString takes as a prefix that fits every
// entry.
QString TextAt(LPARAM lParam) {
    return lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
}

// Asks for the selection and not the current row, because Qt keeps a current row after the
// selection is cleared. The -1 for no selection equals LB_ERR, so LB_GETCURSEL can return it as it
// is.
int SelectedRow(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void Select(QListWidget* list, int row) {
    // Blocks only the list's own signals, so itemSelectionChanged does not reach Notify; the
    // selection itself changes as usual.
    const QSignalBlocker quiet(list);
    list->clearSelection();
    if (row >= 0 && row < list->count()) {
        // Makes the row current as well as selected, so the arrow keys go on from it. A row
        // outside the list leaves nothing selected.
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(row));
    }
    list->viewport()->update();
}

// Where a sorted list puts a new entry: after every entry not greater than it.
int SortedRow(QListWidget* list, const QString& text) {
    int row = 0;
    // Relies on the entries being in order already. With apple, banana, cherry, a new "Banana"
    // passes the first two, since an equal entry counts as not greater, and gets row 2.
    while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0) {
        ++row;
    }
    return row;
}

// The entry with the keyboard's focus is framed by a dotted line in the text's colour, as Windows
// frames it, instead of the style's faint one, which is hard to see against the list.
class FocusFrameDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        // Only the copy loses the flag: the base class then draws no frame, while the original
        // option still tells whether one is due.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (option.state & QStyle::State_HasFocus) {
            const bool selected = option.state & QStyle::State_Selected;
            // A selected row has the highlight behind it, so the frame takes the colour that is
            // readable on it.
            QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
            pen.setStyle(Qt::DotLine);
            // Width 0 is a cosmetic pen: one pixel wide whatever the painter's scale.
            pen.setWidth(0);
            // The view uses the same painter for the other rows, so the pen and brush must be put
            // back.
            painter->save();
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            // The outline reaches one pixel beyond the width and height given. A row of 100 by 16
            // is drawn as 99 by 15, so the frame stays inside it.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};

LRESULT AddString(HWND control, QListWidget* list, LPARAM lParam) {
    const QString text = TextAt(lParam);
    // Worked out before the insertion, when the count is still the index of the next free row: 3
    // for a list of three entries.
    const int row = (control->style & LBS_SORT) ? SortedRow(list, text) : list->count();
    const QSignalBlocker quiet(list);
    list->insertItem(row, text);
    return row;
}

LRESULT SelectString(QListWidget* list, WPARAM wParam, LPARAM lParam) {
    const QString prefix = TextAt(lParam);
    const int count = list->count();
    const int after = static_cast<int>(static_cast<LONG>(wParam));
    // Visits each row once, beginning after the given one and ending on it. With 4 entries, a
    // start of 2 tries 3, 0, 1, 2, and -1 tries 0, 1, 2, 3. An empty list skips the loop, so there
    // is no division by zero.
    for (int step = 1; step <= count; ++step) {
        const int row = ((after < 0 ? -1 : after) + step) % count;
        if (list->item(row)->text().startsWith(prefix, Qt::CaseInsensitive)) {
            Select(list, row);
            return row;
        }
    }
    return LB_ERR;
}

// Serves both LB_GETTEXT and LB_GETTEXTLEN, so the two agree on the length, which leaves out the
// final zero.
LRESULT GetText(QListWidget* list, WPARAM wParam, LPARAM lParam, bool lengthOnly) {
    // Gives null for a row outside the list.
    QListWidgetItem* item = list->item(static_cast<int>(wParam));
    if (!item) {
        return LB_ERR;
    }
    const QString text = item->text();
    if (!lengthOnly && lParam) {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        // The caller's buffer must hold LB_GETTEXTLEN's answer plus one: "abc" writes four units
        // and returns 3.
        std::copy_n(text.utf16(), text.size(), buffer);
        buffer[text.size()] = 0;
    }
    return text.size();
}

QWidget* MakeListBox(HWND control, const DialogControlTemplate& item, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    list->setItemDelegate(new FocusFrameDelegate(list));
    list->setVerticalScrollBarPolicy(item.HasStyle(u"WS_VSCROLL") ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(item.HasStyle(u"WS_BORDER") ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setFocusPolicy(item.HasStyle(u"WS_TABSTOP") ? Qt::StrongFocus : Qt::ClickFocus);
    if (item.HasStyle(u"LBS_SORT")) {
        // AddString and Notify look at the control's style bits and not at the template, so the
        // two words they depend on are carried over here.
        control->style |= LBS_SORT;
    }
    if (item.HasStyle(u"LBS_NOTIFY")) {
        control->style |= LBS_NOTIFY;
    }
    // Fires for changes made by the program too, which is why the functions that alter the list
    // block its signals.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [control] { Notify(control, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [control] { Notify(control, LBN_DBLCLK); });
    return list;
}

LRESULT ListBoxProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    QListWidget* list = ListOf(control);
    if (!list) {
        return DefWindowProcW(control, message, wParam, lParam);
    }
    switch (message) {
    case LB_ADDSTRING: return AddString(control, list, lParam);
    case LB_RESETCONTENT: {
        // Clearing a list with a selected entry changes the selection, which the dialog must not
        // hear of.
        const QSignalBlocker quiet(list);
        list->clear();
        return 0;
    }
    case LB_SETCURSEL:
        Select(list, static_cast<int>(static_cast<LONG>(wParam)));
        // Clearing with -1 answers LB_ERR although nothing failed, as Windows does.
        return static_cast<LONG>(wParam) < 0 ? LB_ERR : static_cast<LRESULT>(wParam);
    case LB_GETCURSEL: return SelectedRow(list);
    case LB_GETTEXT: return GetText(list, wParam, lParam, false);
    case LB_GETTEXTLEN: return GetText(list, wParam, lParam, true);
    case LB_GETCOUNT: return list->count();
    case LB_SELECTSTRING: return SelectString(list, wParam, lParam);
    case WM_SETFOCUS: Notify(control, LBN_SETFOCUS); return 0;
    default: return DefWindowProcW(control, message, wParam, lParam);
    }
}

} // namespace

extern const DialogControlClass ListBoxControlClass{u"LISTBOX", MakeListBox, ListBoxProcedure};
