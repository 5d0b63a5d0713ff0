// The BUTTON class: BS_OWNERDRAW makes a button the dialog draws on WM_DRAWITEM, BS_AUTOCHECKBOX
// a check box; anything else a push button (BS_DEFPUSHBUTTON: the one Enter presses, unless the
// focus is on another push button, which Enter then presses). A click or Space sends BN_CLICKED.
#include "platform/dialogs/button_control.h"
#include "platform/drawing/surface_backend.h"
#include "platform/qt/dialogs/dialog_controls.h"
#include "platform/qt/windows/window_cursor.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window_subclass.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// SendMessageW returns only after the dialog has handled the command, so the callers make this
// their last step. BN_CLICKED is 0, which leaves the bare id in wParam: control 5 sends 5.
void SendClicked(HWND control) {
    SendMessageW(control->parent, WM_COMMAND, MAKEWPARAM(control->controlId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

// The dialog's font as a font object, so that the control can hand it out.
HFONT FontObjectFor(const QFont& font) {
    // Starts all zero, which also supplies the end of the face name copied in below.
    LOGFONTW description{};
    // QFontInfo describes the font in actual use, so it has a pixel size even when the QFont was
    // set in points.
    QFontInfo info(font);
    // A negative height asks for the size of the characters, a positive one for that of the whole
    // line cell: 13 pixels become -13.
    description.lfHeight = -info.pixelSize();
    description.lfWeight = static_cast<LONG>(info.weight());
    // lfFaceName holds 32 units, so 31 leaves room for the final zero.
    QString family = info.family().left(31);
    std::copy_n(family.utf16(), family.size(), description.lfFaceName);
    return CreateFontIndirectW(&description);
}

// Holds no look of its own: each paint asks the dialog to draw into a picture, which then goes on
// the screen. A click or Space goes back to the dialog through SendClicked.
class OwnerDrawnButton : public QWidget {
  public:
    OwnerDrawnButton(HWND control, const DialogControlTemplate& item, QWidget* parent)
        : QWidget(parent), control_(control), dialogFont_(FontObjectFor(parent->font())) {
        font = dialogFont_;
        // Without tracking, moves arrive only while a mouse button is held down, and the cursor
        // would not be asked for on plain hovering.
        setMouseTracking(true);
        setFocusPolicy(item.HasStyle(u"WS_TABSTOP") ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // Deletes only the font made in the constructor; one set by WM_SETFONT still belongs to its
    // sender.
    ~OwnerDrawnButton() override { DeleteObject(dialogFont_); }

    // The font selected for drawing and handed out by WM_GETFONT: dialogFont_ until WM_SETFONT
    // replaces it. Not owned through this field.
    HFONT font;

  protected:
    void paintEvent(QPaintEvent*) override {
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Filled like this, whatever the dialog leaves
        // undrawn shows what lies behind the button.
        picture.fill(Qt::transparent);
        HDC surface = CreateSurfaceOnImage(&picture);
        HGDIOBJ old = SelectObject(surface, font);
        DRAWITEMSTRUCT item{ODT_BUTTON,
                            static_cast<UINT>(control_->controlId),
                            0,
                            ODA_DRAWENTIRE,
                            hasFocus() ? ODS_FOCUS : 0u,
                            control_,
                            surface,
                            RECT{0, 0, width(), height()},
                            0};
        // The item and the surface live only for this call; that is enough because SendMessageW
        // returns after the dialog has drawn.
        SendMessageW(control_->parent, WM_DRAWITEM, static_cast<WPARAM>(control_->controlId),
                     reinterpret_cast<LPARAM>(&item));
        // The font goes out of the surface before the surface is deleted, and the picture is shown
        // only after that, when drawing on it has ended.
        SelectObject(surface, old);
        DeleteDC(surface);
        QPainter(this).drawImage(0, 0, picture);
    }
    void enterEvent(QEnterEvent*) override { AskWindowForCursor(control_, this); }
    void mouseMoveEvent(QMouseEvent*) override { AskWindowForCursor(control_, this); }
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The test of the position thus lets the reader cancel a click by dragging off the button.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            SendClicked(control_);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space) {
            SendClicked(control_);
        } else {
            // QWidget ignores keys it has no use for, which passes Enter and Escape on to the
            // parent.
            QWidget::keyPressEvent(event);
        }
    }

  private:
    HWND control_;
    HFONT dialogFont_;
};

// A push button with the focus has a dotted rectangle inside its edge, as on Windows: the style's
// own focus frame looks like the default button's frame, so the default button would look the same
// with the focus and without it.
class PushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QPainter painter(this);
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        // A one pixel outline reaches one pixel past the rectangle's width and height, hence -5
        // against 4. On a button of 80 by 24 it runs from 4 to 75 across and 4 to 19 down, leaving
        // 4 pixels free on each side.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

QWidget* MakeButton(HWND control, const DialogControlTemplate& item, QWidget* parent) {
    if (item.HasStyle(u"BS_OWNERDRAW")) {
        return new OwnerDrawnButton(control, item, parent);
    }
    if (item.HasStyle(u"BS_AUTOCHECKBOX")) {
        auto* box = new QCheckBox(item.text, parent);
        // The clicked signal comes only from the user's action and after the state has changed:
        // BM_SETCHECK sends no BN_CLICKED, and a dialog that asks BM_GETCHECK while handling one
        // gets the new state.
        QObject::connect(box, &QCheckBox::clicked, box, [control] { SendClicked(control); });
        return box;
    }
    auto* button = new PushButton(item.text, parent);
    button->setDefault(item.HasStyle(u"BS_DEFPUSHBUTTON"));
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [control] { SendClicked(control); });
    return button;
}

LRESULT ButtonProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // OwnerDrawnButton has no Q_OBJECT, so qobject_cast cannot tell it apart. Both pointers are
    // null for a push button or when the widget is gone, and the cases below test them.
    auto* ownerDrawn = dynamic_cast<OwnerDrawnButton*>(control->widget.data());
    auto* checkBox = qobject_cast<QCheckBox*>(control->widget.data());
    switch (message) {
    case BM_GETCHECK: return checkBox && checkBox->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (checkBox) {
            // Any value other than BST_CHECKED clears the box.
            checkBox->setChecked(wParam == BST_CHECKED);
        }
        return 0;
    case WM_GETFONT: return ownerDrawn ? reinterpret_cast<LRESULT>(ownerDrawn->font) : 0;
    case WM_SETFONT:
        if (ownerDrawn) {
            ownerDrawn->font = wParam ? reinterpret_cast<HFONT>(wParam) : nullptr;
            // lParam says whether to redraw at once; otherwise the new font shows at the next
            // paint.
            if (lParam) {
                ownerDrawn->update();
            }
        }
        return 0;
    case WM_SETTEXT:
        if (auto* button = qobject_cast<QAbstractButton*>(control->widget.data())) {
            // The text is taken from the title, not from lParam, so the title has to be up to date
            // before the message gets here.
            button->setText(QString::fromStdU16String(control->title));
        } else if (ownerDrawn) {
            // The widget keeps no text, so a repaint makes the dialog draw the button afresh.
            ownerDrawn->update();
        }
        return TRUE;
    default: return DefWindowProcW(control, message, wParam, lParam);
    }
}

} // namespace

// A const object is private to its file unless declared extern, and the list of classes needs its
// address.
extern const DialogControlClass ButtonControlClass{u"BUTTON", MakeButton, ButtonProcedure};
