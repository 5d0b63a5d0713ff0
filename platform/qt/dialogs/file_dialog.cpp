/*
 * Shows Qt's save dialog from a Windows-style record and writes the chosen path back into the
 * caller's lpstrFile buffer. The filter list and the offered name are first turned into the forms
 * Qt takes, and the default extension is added before the length is checked. A hook, once set,
 * answers valid requests in place of the dialog.
 */
#include "platform/dialogs/file_dialog.h"
#include "platform/qt/windows/window_lookup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

SaveFileTestHook testHook = nullptr;
void* testContext = nullptr;

// "iCalendar files (*.ics)\0*.ics\0\0" as Qt writes it: "iCalendar files (*.ics)".
QString Filters(const WCHAR* list) {
    QStringList filters;
    // The list holds pairs of zero-ended strings and ends at an empty description, so it needs
    // that second zero. The + 1 steps over each string's own zero.
    while (list && *list != 0) {
        const QString description = QString::fromUtf16(list);
        list += description.size() + 1;
        const QString patterns = QString::fromUtf16(list);
        list += patterns.size() + 1;
        filters.append(description.contains(u'(')
                           ? description
                           : description + QStringLiteral(" (") + patterns + QStringLiteral(")"));
    }
    return filters.join(QStringLiteral(";;"));
}

QString OfferedPath(const WCHAR* name) {
    const QString offered = QString::fromUtf16(name);
    if (offered.isEmpty() || QFileInfo(offered).isAbsolute()) {
        return offered;
    }
    // A bare name needs a folder, so it goes under the documents folder, or under the home folder
    // when that one is missing.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(offered);
}

} // namespace

BOOL GetSaveFileNameW(OPENFILENAMEW* dialog) {
    if (!dialog || !dialog->lpstrFile || dialog->nMaxFile == 0) {
        return FALSE;
    }
    if (testHook) {
        return testHook(dialog, testContext);
    }
    QFileDialog::Options options;
    if (!(dialog->Flags & OFN_OVERWRITEPROMPT)) {
        options |= QFileDialog::DontConfirmOverwrite;
    }
    QString chosen = QFileDialog::getSaveFileName(
        WidgetForWindow(dialog->hwndOwner),
        dialog->lpstrTitle ? QString::fromUtf16(dialog->lpstrTitle) : QString(),
        OfferedPath(dialog->lpstrFile), Filters(dialog->lpstrFilter), nullptr, options);
    if (chosen.isEmpty()) {
        return FALSE;
    }
    // With "ics" as the default, "plan" becomes "plan.ics", while "plan.v2" stays, since it
    // already has a suffix.
    if (dialog->lpstrDefExt && QFileInfo(chosen).suffix().isEmpty()) {
        chosen += QStringLiteral(".") + QString::fromUtf16(dialog->lpstrDefExt);
    }
    // The size leaves out the final 0: a buffer of 260 takes at most 259 units. A longer path
    // leaves the buffer untouched.
    if (static_cast<DWORD>(chosen.size()) >= dialog->nMaxFile) {
        return FALSE;
    }
    const auto* units = reinterpret_cast<const WCHAR*>(chosen.utf16());
    std::copy(units, units + chosen.size() + 1, dialog->lpstrFile);
    return TRUE;
}

void SetSaveFileTestHook(SaveFileTestHook hook, void* context) {
    testHook = hook;
    testContext = context;
}
