// The clipboard over QClipboard. Qt copies what it is given, so the blocks only need to live as
// long as the calls say they do.
#include "platform/system/clipboard.h"
#include "platform/qt/system/clipboard_owner.h"
#include "platform/system/global_memory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <cstring>

namespace {

constexpr int OwnerAnswerMs = 1000; // how long a read waits for the program holding the text

struct ClipboardState {
    bool open = false;
    HGLOBAL lastRead = nullptr; // the block GetClipboardData gave, released at closing
    HGLOBAL placed = nullptr;   // the block on the clipboard, released when it is replaced
    bool holderSilent = false;  // the last read found a holder that did not answer
};

ClipboardState state;

QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

void Release(HGLOBAL* block) {
    GlobalFree(*block);
    *block = nullptr;
}

HGLOBAL BlockOfText(const QString& text) {
    std::size_t bytes = (static_cast<std::size_t>(text.size()) + 1) * sizeof(WCHAR);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (auto* units = static_cast<WCHAR*>(GlobalLock(block))) {
        std::memcpy(units, text.utf16(), bytes - sizeof(WCHAR));
        units[text.size()] = 0;
        GlobalUnlock(block);
    }
    return block;
}

QString WithLfLineEnds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Another program's text with LF line ends, as the program's own text has them: CR LF.
QString WithCrLfLineEnds(const QString& text) {
    return WithLfLineEnds(text).replace(u'\n', QStringLiteral("\r\n"));
}

QString TextOfBlock(HGLOBAL block) {
    std::size_t capacity = GlobalSize(block) / sizeof(WCHAR);
    const auto* units = static_cast<const WCHAR*>(GlobalLock(block));
    std::size_t length = 0;
    while (units && length < capacity && units[length] != 0) {
        ++length;
    }
    QString text = units ? QString::fromUtf16(units, static_cast<qsizetype>(length)) : QString();
    GlobalUnlock(block);
    return text;
}

} // namespace

BOOL OpenClipboard(HWND) {
    if (state.open || !SystemClipboard()) {
        return FALSE;
    }
    state.open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!state.open) {
        return FALSE;
    }
    Release(&state.lastRead);
    state.open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!state.open) {
        return FALSE;
    }
    SystemClipboard()->clear();
    Release(&state.placed);
    return TRUE;
}

HGLOBAL GetClipboardData(UINT format) {
    state.holderSilent = false;
    if (!state.open || format != CF_UNICODETEXT) {
        return nullptr;
    }
    QClipboard* clipboard = SystemClipboard();
    state.holderSilent = !clipboard->ownsClipboard() && ClipboardOwnerIsSilent(OwnerAnswerMs);
    if (state.holderSilent) {
        return nullptr;
    }
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText()) {
        return nullptr;
    }
    Release(&state.lastRead);
    state.lastRead = BlockOfText(WithCrLfLineEnds(data->text()));
    return state.lastRead;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL block) {
    if (!state.open || format != CF_UNICODETEXT || !block) {
        return nullptr;
    }
    SystemClipboard()->setText(WithLfLineEnds(TextOfBlock(block)));
    if (state.placed != block) {
        Release(&state.placed);
        state.placed = block;
    }
    return block;
}

BOOL SetPrimarySelection(const WCHAR* text, int length) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard || !clipboard->supportsSelection() || !text || length < 0) {
        return FALSE;
    }
    clipboard->setText(WithLfLineEnds(QString::fromUtf16(text, length)), QClipboard::Selection);
    return TRUE;
}

BOOL ClipboardHolderWasSilent() {
    return state.holderSilent ? TRUE : FALSE;
}

int ToSystemLineEnds(WCHAR* text, int length) {
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (!(text[i] == u'\r' && i + 1 < length && text[i + 1] == u'\n')) {
            text[kept++] = text[i];
        }
    }
    return kept;
}
