/*
 * Opens web addresses through the desktop and refuses everything else: the verb must be "open" in
 * either case, and the address must parse strictly as http or https with a host.
 */
#include "platform/system/shell_execute.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace {

ShellOpenHook testHook = nullptr;

bool IsWebAddress(const QUrl& url) {
    QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    if (!info || info->cbSize != sizeof(SHELLEXECUTEINFOW) || !info->lpVerb || !info->lpFile) {
        return FALSE;
    }
    if (QString::fromUtf16(info->lpVerb).compare(u"open", Qt::CaseInsensitive) != 0) {
        return FALSE;
    }
    QString address = QString::fromUtf16(info->lpFile);
    if (!IsWebAddress(QUrl(address, QUrl::StrictMode))) {
        return FALSE;
    }
    // Placed after the checks, so the hook sees only accepted addresses, and before the
    // application test, so it works without a QGuiApplication.
    if (testHook) {
        return testHook(info->lpFile);
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return FALSE;
    }
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)) ? TRUE : FALSE;
}

void SetShellOpenTestHook(ShellOpenHook hook) {
    testHook = hook;
}
