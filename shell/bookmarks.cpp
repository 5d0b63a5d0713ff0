/*
 * Adds or removes a bookmark depending on the state the caller passes, asking before a removal
 * unless a flag in AppSettings turns the question off.
 */
#include "shell/bookmarks.h"
#include "platform/dialogs/message_box.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"

void ToggleBookmark(int bookmarked) {
    if (!bookmarked) {
        AddBookmark();
        return;
    }
    if (!(AppSettings.TransientFlags & DontAskBeforeRemovingBookmark)) {
        const int answer =
            MessageBoxW(AppSettings.MainWindow, u"Remove Bookmark?\n\nCancel - Don't ask again",
                        u"Bookmark", MB_YESNOCANCEL);
        if (answer == IDNO) {
            return;
        }
        // Cancel still removes the bookmark, as Yes does; it also sets the flag that skips the
        // question next time.
        if (answer == IDCANCEL) {
            AppSettings.TransientFlags |= DontAskBeforeRemovingBookmark;
        }
    }
    RemoveBookmark();
}
