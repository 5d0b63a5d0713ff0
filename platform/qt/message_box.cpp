/*
 * Shows a Windows-style message box through Qt and answers with the Windows id of the chosen
 * button. MessageBoxA widens its texts and hands over to MessageBoxW, which takes the first route
 * that applies: the test hook when one is set, standard error when there is no QApplication,
 * otherwise a modal QMessageBox built by ShowQtBox. The hook is a plain global, so a test that
 * sets it changes later calls until it is set back to null.
 */
#include "platform/message_box.h"
#include "platform/qt/window_lookup.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

MessageBoxAnswerer testAnswerer = nullptr;

QString FromWide(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Cuts the text to capacity - 1 units so that the closing 0 fits: with a capacity of 4, "abcdef"
// is stored as "abc" and 0. The capacity must be at least 1, or the subtraction wraps.
void CopyInto(char16_t* target, std::size_t capacity, const QString& text) {
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.size()), capacity - 1);
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, target);
    target[n] = 0;
}

QMessageBox::Icon IconFor(UINT type) {
    // The mask keeps the icon bits and drops the button set: MB_YESNO | MB_ICONWARNING is 0x34, so
    // 0x30 picks the icon here and 0x04 picks the buttons in ShowQtBox.
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowQtBox(QWidget* owner, const QString& text, const QString& caption, UINT type) {
    QMessageBox box(IconFor(type), caption, text, QMessageBox::NoButton, owner);
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
    case MB_YESNOCANCEL: {
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        const int chosen = box.exec();
        return chosen == QMessageBox::Yes ? IDYES : chosen == QMessageBox::No ? IDNO : IDCANCEL;
    }
    case MB_YESNO:
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    default:
        box.addButton(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
}

} // namespace

int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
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
    // A QWidget cannot be made without a QApplication. The cast also gives null when there is no
    // application object at all.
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
    // utf16() points into body and title, so both must stay alive until the call returns.
    return MessageBoxW(owner, reinterpret_cast<const WCHAR*>(body.utf16()),
                       reinterpret_cast<const WCHAR*>(title.utf16()), type);
}

void SetMessageBoxTestHook(MessageBoxAnswerer answerer) {
    testAnswerer = answerer;
}
