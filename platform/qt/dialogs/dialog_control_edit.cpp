// The EDIT class: a QLineEdit for one line, a QPlainTextEdit with ES_MULTILINE. The window's
// text follows every change, so GetWindowTextW reads what the reader typed. As in any dialog,
// Tab moves on to the next control, and Enter in a box of several lines starts a new line only
// with ES_WANTRETURN: otherwise it is the dialog's, which takes it as OK.
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/edit_control.h"
#include "platform/qt/dialogs/control_font.h"
#include "platform/qt/dialogs/dialog_controls.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window_subclass.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The base class would keep Enter for itself, so the key is caught here before it gets there.
class MultiLineBox : public QPlainTextEdit {
  public:
    MultiLineBox(const QString& text, bool wantReturn, QWidget* parent)
        : QPlainTextEdit(text, parent), wantReturn_(wantReturn) {
        // Otherwise the box would put a tab character into the text.
        setTabChangesFocus(true);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Key_Return is the main keyboard's key, Key_Enter the number pad's.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // With Ctrl held, Enter stays with the box even without ES_WANTRETURN.
        if (enter && !wantReturn_ && !(event->modifiers() & Qt::ControlModifier)) {
            event->ignore(); // on to the dialog
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

  private:
    bool wantReturn_;
};

// Fits in an int, so a limit cut down to it can be cast without overflow.
constexpr int NoLimit = 0x7FFFFFFE;

// Writes the title directly instead of sending WM_SETTEXT, which would set the widget's text
// again.
void KeepTitle(HWND control, const QString& text) {
    control->title = text.toStdU16String();
}

QWidget* MakeEdit(HWND control, const DialogControlTemplate& item, QWidget* parent) {
    if (item.HasStyle(u"ES_MULTILINE")) {
        auto* box = new MultiLineBox(item.text, item.HasStyle(u"ES_WANTRETURN"), parent);
        box->setReadOnly(item.HasStyle(u"ES_READONLY"));
        box->setVerticalScrollBarPolicy(item.HasStyle(u"WS_VSCROLL") ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
        box->setFrameShape(item.HasStyle(u"WS_BORDER") ? QFrame::StyledPanel : QFrame::NoFrame);
        // This signal carries no text, unlike QLineEdit's, so the box is read anew. The first text
        // went in with the constructor, before the connection, so KeepTitle runs only for later
        // changes.
        QObject::connect(box, &QPlainTextEdit::textChanged, box,
                         [control, box] { KeepTitle(control, box->toPlainText()); });
        return box;
    }
    auto* line = new QLineEdit(item.text, parent);
    line->setReadOnly(item.HasStyle(u"ES_READONLY"));
    line->setFrame(item.HasStyle(u"WS_BORDER"));
    // textChanged also fires when the program sets the text; textEdited would report only typing.
    QObject::connect(line, &QLineEdit::textChanged, line,
                     [control](const QString& text) { KeepTitle(control, text); });
    return line;
}

// Selects from first up to but not including end. In "hello", 2 and 4 select "ll"; 0 and -1 select
// everything, as a negative end, or one past the text, becomes the length 5. A negative first
// removes the selection.
void SetSelection(QLineEdit* line, WPARAM wParam, LPARAM lParam) {
    // Going through LONG keeps the low 32 bits with their sign, so a -1 that was widened without
    // its sign is still read as -1.
    const auto first = static_cast<int>(static_cast<LONG>(wParam));
    auto end = static_cast<int>(lParam);
    if (first < 0) {
        line->deselect();
        return;
    }
    if (end < 0 || end > line->text().size()) {
        end = static_cast<int>(line->text().size());
    }
    line->setSelection(first, end - first);
}

LRESULT EditProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // At most one of the two is set, according to the widget MakeEdit chose; both are null once
    // the widget is gone.
    auto* line = qobject_cast<QLineEdit*>(control->widget.data());
    auto* box = qobject_cast<QPlainTextEdit*>(control->widget.data());
    switch (message) {
    case WM_SETTEXT: {
        // A copy, because setting the widget's text fires textChanged, and KeepTitle then writes
        // to the title while this case is still running.
        const QString text = QString::fromStdU16String(control->title);
        if (line) {
            line->setText(text);
        } else if (box) {
            box->setPlainText(text);
        }
        return TRUE;
    }
    case EM_LIMITTEXT:
        if (line) {
            // 0 asks for no limit. Other values are compared as WPARAM before the cast, so a huge
            // one becomes NoLimit and not a negative int.
            line->setMaxLength(wParam ? static_cast<int>(std::min<WPARAM>(wParam, NoLimit))
                                      : NoLimit);
        }
        return 0;
    case EM_SETSEL:
        if (line) {
            SetSelection(line, wParam, lParam);
        } else if (box) {
            box->selectAll();
        }
        return 0;
    case WM_SETFONT:
        // The font may be set when the widget no longer exists.
        if (control->widget) {
            ShowInFont(control->widget, reinterpret_cast<HFONT>(wParam));
            if (lParam) {
                control->widget->update();
            }
        }
        return 0;
    default: return DefWindowProcW(control, message, wParam, lParam);
    }
}

} // namespace

extern const DialogControlClass EditControlClass{u"EDIT", MakeEdit, EditProcedure};
