#include "output/copy_article.h"
#include "output/plain_text.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"
#include "platform/system/clipboard.h"
#include "platform/system/global_memory.h"
#include "state/alloc_or_abort.h"
#include "state/app_settings.h"
#include "view/reader_view.h"

#include <cstring>

namespace {

constexpr const WCHAR* SilentClipboardText =
    u"The program holding the clipboard did not answer, so the article was copied without the "
    u"text that was there.";
constexpr const WCHAR* AppendCaption = u"Append to ClipBoard";

struct WideText {
    WCHAR* units; // from AllocOrAbort; none for no text
    std::size_t length;
};

// The clipboard's current text, without its 0 unit; empty when it cannot be opened or holds none,
// and when the program holding it did not answer in time, which sets `silent`.
WideText ReadClipboardText(bool* silent) {
    WideText text{nullptr, 0};
    if (!OpenClipboard(nullptr)) {
        return text;
    }
    HGLOBAL data = GetClipboardData(CF_UNICODETEXT);
    *silent = !data && ClipboardHolderWasSilent();
    const auto* units = static_cast<const WCHAR*>(GlobalLock(data));
    if (units) {
        // Measured within the block: a block without a 0 unit ends where the block ends.
        std::size_t capacity = GlobalSize(data) / sizeof(WCHAR);
        while (text.length < capacity && units[text.length] != 0) {
            ++text.length;
        }
        text.units = static_cast<WCHAR*>(AllocOrAbort(text.length * sizeof(WCHAR) + 1));
        std::memcpy(text.units, units, text.length * sizeof(WCHAR));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A clipboard block holding the old text directly followed by the new one and its 0 unit.
HGLOBAL JoinTexts(const WideText& old, const WCHAR* added, std::size_t addedLength) {
    std::size_t oldBytes = old.length * sizeof(WCHAR);
    std::size_t addedBytes = (addedLength + 1) * sizeof(WCHAR);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, oldBytes + addedBytes);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    if (oldBytes != 0) {
        std::memcpy(bytes, old.units, oldBytes);
    }
    std::memcpy(bytes + oldBytes, added, addedBytes);
    GlobalUnlock(block);
    return block;
}

void PlaceOnClipboard(HGLOBAL block) {
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, block)) {
        GlobalFree(block);
    }
    CloseClipboard();
}

// The selected passage, or the whole article without one, as plain text; none (after telling the
// reader) when it does not fit the buffer made for it.
WideText ViewText(const ReaderView& view) {
    std::size_t bytes = PlainTextBufferBytes(view.Text);
    auto* buffer = static_cast<WCHAR*>(AllocOrAbort(bytes));
    const WCHAR* end = buffer + bytes / sizeof(WCHAR);
    std::ptrdiff_t length =
        view.SelectionStart != view.SelectionEnd
            ? WritePlainTextSpan(view.Text, view.SelectionStart, view.SelectionEnd, buffer, end)
            : WritePlainText(view.Text, buffer, end);
    if (length < 0) {
        MessageBoxW(AppSettings.MainWindow, u"(obuf > (start + size))", nullptr, MB_OK);
        FreeMemory(buffer);
        return WideText{nullptr, 0};
    }
    return WideText{buffer, static_cast<std::size_t>(length)};
}

} // namespace

void OfferSelectionAsPrimary(const ReaderView* view) {
    if (!view || !view->Text || view->SelectionStart == view->SelectionEnd) {
        return;
    }
    WideText passage = ViewText(*view);
    if (passage.units) {
        SetPrimarySelection(passage.units, static_cast<int>(passage.length));
    }
    FreeMemory(passage.units);
}

void CopyArticleText(ReaderView* view, bool append) {
    if (!view || !view->Text) {
        return;
    }
    WideText copied = ViewText(*view);
    if (!copied.units) {
        return;
    }
    WCHAR* buffer = copied.units;
    bool silent = false;
    WideText old = append ? ReadClipboardText(&silent) : WideText{nullptr, 0};
    HGLOBAL block = JoinTexts(old, buffer, copied.length);
    FreeMemory(old.units);
    FreeMemory(buffer);
    if (block) {
        PlaceOnClipboard(block);
    }
    if (silent) {
        // The article is on the clipboard all the same; only what was there before is missing.
        MessageBoxW(AppSettings.MainWindow, SilentClipboardText, AppendCaption,
                    MB_OK | MB_ICONWARNING);
    }
}
