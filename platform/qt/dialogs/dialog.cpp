// Modal dialogs: a top-level window like any other (its client area, backing picture and scroll
// bar come from the window layer), whose procedure is the dialog manager below. It hands every
// message to the dialog procedure first and does the default handling a dialog expects for what
// that procedure leaves: Enter and Escape become IDOK and IDCANCEL, the close box becomes IDCANCEL.
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/edit_control.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/qt/dialogs/dialog_controls.h"
#include "platform/qt/dialogs/dialog_template.h"
#include "platform/qt/windows/window_drawing.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window_focus.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <malloc.h>

struct DialogState {
    DLGPROC procedure = nullptr;
    LPARAM initParam = 0;
    int baseWidth = 1; // dialog base units, from the dialog's font
    int baseHeight = 1;
    bool ended = false;
    INT_PTR result = 0;
    QEventLoop* loop = nullptr;
};

namespace {

DialogTestHook testHook = nullptr;
void* testHookContext = nullptr;

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font = QApplication::font();
    if ((dialogTemplate.style & DS_SETFONT) && dialogTemplate.fontPoints > 0) {
        font.setFamilies({dialogTemplate.fontFace});
        font.setPointSize(dialogTemplate.fontPoints);
    }
    return font;
}

void MeasureBaseUnits(const QFont& font, DialogState* state) {
    QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    state->baseWidth = std::max(1, (letters / 26 + 1) / 2);
    state->baseHeight = std::max(1, metrics.height());
}

QRect ToPixels(const DialogState& state, int x, int y, int width, int height) {
    return QRect(MulDiv(x, state.baseWidth, 4), MulDiv(y, state.baseHeight, 8),
                 MulDiv(width, state.baseWidth, 4), MulDiv(height, state.baseHeight, 8));
}

// The dialog's background, as a window's default erase gives it, for a procedure that leaves
// WM_ERASEBKGND to the dialog.
void EraseWithDialogColour(HWND dialog) {
    const QRect area(QPoint(0, 0), WindowClientSize(dialog));
    const QColor colour = QApplication::palette().color(QPalette::Window);
    DrawOnWindow(dialog, area, true,
                 [area, colour](QPainter& painter) { painter.fillRect(area, colour); });
}

void EraseBeforePaint(HWND dialog) {
    HDC surface = GetDC(dialog);
    if (!SendMessageW(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface), 0)) {
        EraseWithDialogColour(dialog);
    }
    ReleaseDC(dialog, surface);
}

LRESULT DefaultDialogHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE: return SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    case WM_ERASEBKGND: return 0;
    default: return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

LRESULT DialogManager(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = dialog->dialog;
    if (!state) {
        return DefaultDialogHandling(dialog, message, wParam, lParam);
    }
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        return SendMessageW(dialog, WM_COMMAND, wParam == VK_RETURN ? IDOK : IDCANCEL, 0);
    }
    if (message == WM_PAINT) {
        EraseBeforePaint(dialog);
    }
    INT_PTR handled = state->procedure(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG || handled) {
        return handled;
    }
    return DefaultDialogHandling(dialog, message, wParam, lParam);
}

Qt::WindowFlags FrameFlags(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

bool MakeControl(HWND dialog, const DialogState& state, const DialogControlTemplate& item) {
    const DialogControlClass* controlClass = FindDialogControlClass(item.className);
    if (!controlClass) {
        return false;
    }
    HWND control = NewWindowObject();
    control->className = item.className.toStdU16String();
    control->title = item.text.toStdU16String();
    control->procedure = controlClass->procedure ? controlClass->procedure : DefWindowProcW;
    control->style = WS_CHILD | WS_VISIBLE | (item.HasStyle(u"WS_TABSTOP") ? WS_TABSTOP : 0);
    control->parent = dialog;
    control->controlId = item.id;
    QWidget* widget = controlClass->makeWidget(control, item, dialog->client);
    if (!widget) {
        control->destroyed = true;
        return false;
    }
    TieWidgetToWindow(widget, control);
    widget->setGeometry(ToPixels(state, item.x, item.y, item.width, item.height));
    control->widget = widget;
    control->client = dynamic_cast<ClientArea*>(widget); // drawn by the program: GetDC draws on it
    return true;
}

// Centred in the work area of the owner's screen, or, as a template without DS_CENTER asks, at
// the top left of the owner's client area, so that it never covers the owner's menu bar.
void PlaceFrame(HWND dialog, HWND owner, const QSize& clientSize, bool centre) {
    QWidget* frame = dialog->widget;
    frame->resize(clientSize);
    frame->layout()->activate();
    if (!centre) {
        if (owner && owner->client) {
            frame->move(owner->client->mapToGlobal(QPoint(0, 0)));
        }
        return;
    }
    QWidget* ownerWidget = WidgetForWindow(owner);
    QScreen* screen = ownerWidget && ownerWidget->screen() ? ownerWidget->screen()
                                                           : QGuiApplication::primaryScreen();
    if (screen) {
        QRect area = screen->availableGeometry();
        frame->move(area.center() - QPoint(clientSize.width() / 2, clientSize.height() / 2));
    }
}

HWND MakeDialogWindow(const DialogTemplate& dialogTemplate, HWND owner, DialogState* state) {
    HWND dialog = NewWindowObject();
    dialog->className = u"#32770";
    dialog->title = dialogTemplate.caption.toStdU16String();
    dialog->procedure = DialogManager;
    dialog->style = dialogTemplate.style;
    dialog->parent = owner;
    dialog->dialog = state;
    dialog->creating = true;
    BuildFrame(dialog);
    QWidget* frame = dialog->widget;
    frame->setParent(WidgetForWindow(owner), FrameFlags(dialogTemplate.style));
    frame->setWindowModality(Qt::ApplicationModal);
    frame->setWindowTitle(dialogTemplate.caption);
    QFont font = DialogFont(dialogTemplate);
    frame->setFont(font);
    MeasureBaseUnits(font, state);

    QSize clientSize = ToPixels(*state, 0, 0, dialogTemplate.width, dialogTemplate.height).size();
    PlaceFrame(dialog, owner, clientSize, (dialogTemplate.style & DS_CENTER) != 0);
    if (!(dialogTemplate.style & WS_THICKFRAME)) {
        frame->setFixedSize(frame->size());
    }
    for (const DialogControlTemplate& item : dialogTemplate.controls) {
        if (!MakeControl(dialog, *state, item)) {
            dialog->dialog = nullptr;
            DestroyWindow(dialog);
            return nullptr;
        }
    }
    dialog->creating = false;
    dialog->lastClientWidth = dialog->client->width();
    dialog->lastClientHeight = dialog->client->height();
    return dialog;
}

// The first control in template order that takes the focus from the keyboard.
HWND FirstTabStop(HWND dialog) {
    QWidget* client = dialog->client;
    for (QObject* child : client->children()) {
        if (HWND control = WindowForWidget(qobject_cast<QWidget*>(child));
            control && control != dialog && (control->style & WS_TABSTOP)) {
            return control;
        }
    }
    return nullptr;
}

// A label's text with its letter underlined and "&&" as one "&", for a label that is no buddy:
// QLabel marks the letter only for a buddy, and a button as its buddy would be pressed by it.
void ShowLetter(QLabel* label) {
    const QString text = label->text();
    QString plain;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool marked = text[i] == u'&' && i + 1 < text.size();
        if (marked) {
            ++i;
        }
        plain += text[i];
        const QString character = QString(text[i]).toHtmlEscaped();
        shown += marked && text[i] != u'&' ? QStringLiteral("<u>%1</u>").arg(character) : character;
    }
    label->setTextFormat(Qt::RichText);
    label->setText(shown);
    label->setAccessibleName(plain);
}

// A static text just before a control that takes the focus is its label: the label's letter moves
// the focus there, without pressing a button, and an edit or list box is named by it for a screen
// reader, as on Windows.
void LabelBoxes(HWND dialog) {
    QLabel* label = nullptr;
    for (QObject* child : dialog->client->children()) {
        HWND control = WindowForWidget(qobject_cast<QWidget*>(child));
        if (!control || control == dialog) {
            continue;
        }
        const QString className = QString::fromStdU16String(control->className);
        const bool box = className.compare(u"EDIT", Qt::CaseInsensitive) == 0 ||
                         className.compare(u"LISTBOX", Qt::CaseInsensitive) == 0;
        if (label && box) {
            label->setBuddy(control->widget);
        } else if (label && (control->style & WS_TABSTOP)) {
            QPointer<QWidget> target = control->widget;
            auto* letter = new QShortcut(QKeySequence::mnemonic(label->text()), label);
            ShowLetter(label);
            QObject::connect(letter, &QShortcut::activated, label, [target] {
                if (target) {
                    target->setFocus(Qt::ShortcutFocusReason);
                }
            });
        }
        if (label && box && control->widget->accessibleName().isEmpty()) {
            control->widget->setAccessibleName(QString(label->text()).remove(u'&'));
        }
        label = qobject_cast<QLabel*>(control->widget.data());
        if (label && label->text().isEmpty()) {
            label = nullptr;
        }
    }
}

} // namespace

INT_PTR DialogBoxParamW(HINSTANCE, const WCHAR* templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam) {
    DialogTemplate dialogTemplate;
    if (!procedure || !IS_INTRESOURCE(templateName) || SessionIsEnding() ||
        !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return -1;
    }
    const auto templateId = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(templateName));
    if (!LoadDialogTemplate(templateId, &dialogTemplate)) {
        return -1;
    }
    DialogState state;
    state.procedure = procedure;
    state.initParam = initParam;
    HWND dialog = MakeDialogWindow(dialogTemplate, owner, &state);
    if (!dialog) {
        return -1;
    }
    LabelBoxes(dialog);
    // A nonzero answer asks the dialog to give the focus to the control it was offered.
    HWND first = FirstTabStop(dialog);
    if (first) {
        dialog->client->setFocusPolicy(Qt::NoFocus); // Tab goes round the controls only
    }
    if (SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) != 0 &&
        first && !state.ended) {
        SetFocus(first);
        // As Windows' dialog manager does, an edit box given the focus has its text selected, so
        // that typing replaces it.
        if (QString::fromStdU16String(first->className).compare(u"EDIT", Qt::CaseInsensitive) ==
            0) {
            SendMessageW(first, EM_SETSEL, 0, -1);
        }
    }
    if (!state.ended && (dialogTemplate.style & WS_VISIBLE)) {
        ShowWindow(dialog, SW_SHOW);
    }
    if (testHook && !state.ended) {
        testHook(dialog, templateId, testHookContext);
        if (!state.ended) {
            EndDialog(dialog, -1);
        }
    }
    if (!state.ended) {
        QEventLoop loop;
        state.loop = &loop;
        loop.exec();
        state.loop = nullptr;
    }
    // Taken off the screen whole before its controls go, the dialog does not hand the focus from
    // each control being destroyed to the next, which a screen reader would announce one by one.
    if (QWidget* frame = WidgetForWindow(dialog)) {
        frame->hide();
    }
    DestroyWindow(dialog);
    dialog->dialog = nullptr;
    if (QWidget* ownerWidget = WidgetForWindow(owner)) {
        ownerWidget->activateWindow();
    }
    // What the dialog held is free now, in pieces the allocator would otherwise keep for the
    // program to reuse: the pages are given back, so that a dialog seen once does not leave the
    // program larger.
    malloc_trim(0);
    return state.result;
}

LPARAM DialogInitParam(HWND dialog) {
    return IsWindow(dialog) && dialog->dialog ? dialog->dialog->initParam : 0;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    if (!IsWindow(dialog) || !dialog->dialog) {
        return FALSE;
    }
    DialogState* state = dialog->dialog;
    state->ended = true;
    state->result = result;
    if (state->loop) {
        state->loop->quit();
    }
    return TRUE;
}

void EndEveryDialog() {
    ForEachTopLevelWindow([](HWND window, void*) { EndDialog(window, IDCANCEL); }, nullptr);
}

HWND GetDlgItem(HWND dialog, int id) {
    if (!IsWindow(dialog) || !dialog->client) {
        return nullptr;
    }
    for (QObject* child : dialog->client->children()) {
        HWND control = WindowForWidget(qobject_cast<QWidget*>(child));
        if (control && control != dialog && control->controlId == id) {
            return control;
        }
    }
    return nullptr;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageW(control, message, wParam, lParam) : 0;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    if (!IsWindow(dialog) || !dialog->dialog || !rect) {
        return FALSE;
    }
    const DialogState& state = *dialog->dialog;
    *rect =
        RECT{MulDiv(rect->left, state.baseWidth, 4), MulDiv(rect->top, state.baseHeight, 8),
             MulDiv(rect->right, state.baseWidth, 4), MulDiv(rect->bottom, state.baseHeight, 8)};
    return TRUE;
}

void SetDialogTestHook(DialogTestHook hook, void* context) {
    testHook = hook;
    testHookContext = context;
}
