/*
 * Finds out whether the X clipboard's owner responds by asking it for TARGETS on behalf of a small
 * window and waiting for the notification. Only the arrival counts: what the answer holds is not
 * read. With no owner, or no connection, nothing is asked and the result is false.
 */
#include "platform/qt/system/clipboard_owner.h"
#include "platform/qt/system/x_atom.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

xcb_window_t OwnerOf(xcb_connection_t* connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_NONE};
    std::free(reply);
    return owner;
}

// Waits for the owner's SelectionNotify (an answer, even a refusal) to the window.
bool Answered(xcb_connection_t* connection, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        // Events xcb has already read from the socket would not wake poll, so its queue is emptied
        // first.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit marks an event sent by another client, as this answer is: 159 & 0x7F
            // gives 31, SelectionNotify.
            const bool answer = (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
            std::free(event);
            if (answer) {
                return true;
            }
        }
        // Unrelated events also end a poll, so each round waits only for what remains.
        const auto left = static_cast<int>(deadline.remainingTime());
        if (left <= 0 || xcb_connection_has_error(connection) || poll(&wait, 1, left) <= 0) {
            return false;
        }
    }
}

} // namespace

bool ClipboardOwnerIsSilent(int timeoutMs) {
    if (QGuiApplication::platformName() != u"xcb") {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool silent = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_atom_t clipboard = InternAtom(connection, "CLIPBOARD");
        if (OwnerOf(connection, clipboard) != XCB_NONE) {
            xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
            const xcb_window_t window = xcb_generate_id(connection);
            xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
            xcb_convert_selection(connection, window, clipboard, InternAtom(connection, "TARGETS"),
                                  InternAtom(connection, "LUMERA_CLIPBOARD_PROBE"),
                                  XCB_CURRENT_TIME);
            // Requests are buffered; unsent, the question would never reach the owner.
            xcb_flush(connection);
            silent = !Answered(connection, timeoutMs);
        }
    }
    // Due even after a failed connect; it also makes the server drop the window.
    xcb_disconnect(connection);
    return silent;
}
