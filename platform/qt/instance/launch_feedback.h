// Inside the platform layer only: the launcher's feedback for a start that hands over. A desktop
// launcher shows a busy cursor until the program it started says it is up (X11's startup
// notification, DESKTOP_STARTUP_ID) and lets it take the focus with the token it was given
// (Wayland's XDG_ACTIVATION_TOKEN). A later start shows no window of its own, so it passes its id
// or token to the running instance, which activates its window with it and ends the feedback.
#pragma once

#include <QByteArray>

class QWidget;

// A start's side: keeps the id or token the start was given, before Qt takes it for itself.
void KeepLaunchFeedback();
// The request that forwards it to the running instance ("startup <kind> <hex>"), or empty.
QByteArray LaunchFeedbackRequest();

// The running instance's side. The id or token of the start that hands over now.
void TakeLaunchFeedback(const QByteArray& kind, const QByteArray& value);
// Brings the window to the front, with the launcher's id or token when one was given.
void ActivateForLaunch(QWidget* window);
// Ends the launcher's feedback for the id taken, whether or not the window was activated.
void EndLaunchFeedback(QWidget* window);
