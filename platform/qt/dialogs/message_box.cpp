/*
 * Answers Windows-style message box calls with a Qt message box, translating the type bits into
 * icon and buttons and the pressed button back into a Windows id. The narrow call widens its
 * strings and goes through the wide one. That one tries its ways out in a fixed order: a session
 * that is ending, the test answerer, plain stderr output without a QApplication, and last the real
 * box.
 */
#include "platform/dialogs/message_box.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

MessageBoxAnswerer testAnswerer = nullptr;

QString FromWide(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Cuts the text to fit and ends it with a 0: a capacity of 4 keeps three units of "Error". The
// capacity must be at least 1, as capacity - 1 is unsigned and would wrap at 0.
void CopyInto(char16_t* target, std::size_t capacity, const QString& text) {
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.size()), capacity - 1);
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, target);
    target[n] = 0;
}

QMessageBox::Icon IconFor(UINT type) {
    // The icon sits in the second hex digit of the type and the button set in the lowest, so each
    // is masked out before it is compared.
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct BoxButtons {
    QMessageBox::StandardButtons offered;
    QMessageBox::StandardButton preferred;
    int unanswered; // the answer when the box closes without a button (Escape, session end)
};

BoxButtons ButtonsFor(UINT type) {
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, IDCANCEL};
    case MB_YESNOCANCEL:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                IDCANCEL};
    case MB_YESNO: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDNO};
    default: return {QMessageBox::Ok, QMessageBox::Ok, IDOK};
    }
}

int AnswerFor(int chosen, int unanswered) {
    switch (chosen) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Anything that is not one of the four offered buttons counts as closing the box, so a Yes/No
    // box gives IDNO.
    default: return unanswered;
    }
}

int ShowQtBox(QWidget* owner, const QString& text, const QString& caption, UINT type) {
    const BoxButtons buttons = ButtonsFor(type);
    // The box is the owner's child, so Qt deletes it with the owner: it lives on the heap, and
    // what is kept here notices when it is gone.
    QPointer<QMessageBox> box =
        new QMessageBox(IconFor(type), caption, text, buttons.offered, owner);
    box->setDefaultButton(buttons.preferred);
    const int chosen = box->exec();
    // If the owner was destroyed while exec ran, the box went with it and the pointer is now null,
    // which delete ignores.
    delete box.data();
    return AnswerFor(chosen, buttons.unanswered);
}

} // namespace

int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
    // Checked before the test answerer, so an ending session gives 0 even under test.
    if (SessionIsEnding()) {
        return 0; // as a box that could not be shown
    }
    QString body = FromWide(text);
    QString title = caption ? FromWide(caption) : QStringLiteral("Error");
    if (testAnswerer) {
        MessageBoxRecord record{};
        record.owner = owner;
        record.type = type;
        CopyInto(record.text, std::size(record.text), body);
        CopyInto(record.caption, std::size(record.caption), title);
        return testAnswerer(record);
    }
    // Widgets need a full QApplication; a plain core application fails this cast. The message then
    // goes to stderr, and the answer is IDOK whatever buttons the type names.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                     body.toLocal8Bit().constData());
        return IDOK;
    }
    return ShowQtBox(owner ? WidgetForWindow(owner) : nullptr, body, title, type);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    QString body = QString::fromLatin1(text ? text : "");
    QString title = QString::fromLatin1(caption ? caption : "Error");
    // Both strings stay in local variables because utf16() points into their storage, which must
    // last until the box is answered.
    return MessageBoxW(owner, reinterpret_cast<const WCHAR*>(body.utf16()),
                       reinterpret_cast<const WCHAR*>(title.utf16()), type);
}

void SetMessageBoxTestHook(MessageBoxAnswerer answerer) {
    testAnswerer = answerer;
}
