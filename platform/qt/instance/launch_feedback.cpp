#include "platform/qt/instance/launch_feedback.h"
#include "platform/qt/system/x_atom.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// What this start was given, and what the running instance was handed.
QByteArray startupId;
QByteArray activationToken;
QByteArray pendingStartupId;

bool OnX11() {
    return QGuiApplication::platformName() == u"xcb";
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The launcher's time of the click or key that started the program, from the id's "_TIME"
// ending; 0 (no time) without one.
uint32_t LaunchTime(const QByteArray& id) {
    const qsizetype at = id.lastIndexOf("_TIME");
    bool ok = false;
    const uint32_t time = at >= 0 ? id.mid(at + 5).toUInt(&ok) : 0;
    return ok ? time : 0;
}

// A startup-notification message: the text and its closing 0 byte in pieces of 20 bytes, the
// first as _NET_STARTUP_INFO_BEGIN and the rest as _NET_STARTUP_INFO, sent to the root window.
void SendStartupMessage(xcb_connection_t* connection, xcb_window_t from, const QByteArray& text) {
    const xcb_atom_t begin = InternAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = InternAtom(connection, "_NET_STARTUP_INFO");
    const QByteArray message = text + '\0';
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
                    static_cast<std::size_t>(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

// The id as a value of a startup-notification message: spaces, quotes and backslashes escaped.
QByteArray Quoted(const QByteArray& value) {
    QByteArray quoted;
    for (char c : value) {
        if (c == ' ' || c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted;
}

// Whether a window manager says it activates windows when asked with _NET_ACTIVE_WINDOW.
bool WindowManagerActivates(xcb_connection_t* connection) {
    const xcb_atom_t wanted = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, RootOf(connection),
                         InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    std::free(reply);
    return found;
}

// A window manager that activates windows is asked to, as of the launch; without one the focus
// is set directly, which the X server prefers to whatever took the focus before the launch.
void ActivateAsOf(xcb_connection_t* connection, xcb_window_t frame, uint32_t time) {
    if (!WindowManagerActivates(connection)) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, frame, time);
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = frame;
    event.type = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // asked for by an application
    event.data.data32[1] = time;
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

// The window takes the focus as of the launcher's time, which a window manager that prevents
// focus stealing honours, and is known as the one the launch brought up.
void ActivateOnX11(QWidget* window, const QByteArray& id) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return;
    }
    const auto frame = static_cast<xcb_window_t>(window->window()->winId());
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, frame, InternAtom(connection, "_NET_STARTUP_ID"),
        InternAtom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(id.size()), id.constData());
    const uint32_t time = LaunchTime(id);
    if (time != 0) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, frame,
                            InternAtom(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                            &time);
        ActivateAsOf(connection, frame, time);
    }
    xcb_flush(connection);
}

} // namespace

void KeepLaunchFeedback() {
    startupId = qgetenv("DESKTOP_STARTUP_ID");
    activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
}

QByteArray LaunchFeedbackRequest() {
    if (!startupId.isEmpty()) {
        return "startup x11 " + startupId.toHex();
    }
    if (!activationToken.isEmpty()) {
        return "startup wayland " + activationToken.toHex();
    }
    return {};
}

void TakeLaunchFeedback(const QByteArray& kind, const QByteArray& value) {
    if (kind == "x11") {
        pendingStartupId = value;
    } else if (kind == "wayland") {
        // Qt's Wayland backend activates the next window with the token it finds here.
        qputenv("XDG_ACTIVATION_TOKEN", value);
    }
}

void ActivateForLaunch(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    if (!pendingStartupId.isEmpty() && OnX11()) {
        ActivateOnX11(window, pendingStartupId);
    }
    EndLaunchFeedback(window);
}

void EndLaunchFeedback(QWidget* window) {
    const QByteArray id = pendingStartupId;
    pendingStartupId.clear();
    xcb_connection_t* connection = OnX11() ? X11Connection() : nullptr;
    if (id.isEmpty() || !connection || !window) {
        return;
    }
    SendStartupMessage(connection, static_cast<xcb_window_t>(window->window()->winId()),
                       "remove: ID=" + Quoted(id));
}
