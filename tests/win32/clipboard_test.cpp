// Text crosses the real clipboard as CF_UNICODETEXT, both ways.
#include "platform/system/clipboard.h"
#include "platform/system/global_memory.h"
#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Carries UTF-16 text across the system clipboard, written by the unqualified calls and read back
// both by them and by the win:: calls. The clipboard is opened, used and closed in each round,
// since a second reader can open it only after the first has closed it. Blocks are zero-filled
// with room for a terminator, so copying the characters alone leaves a terminated string.
HGLOBAL BlockWith(const std::u16string& text, std::size_t extraUnits = 0) {
    HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1 + extraUnits) * sizeof(WCHAR));
    std::memcpy(GlobalLock(block), text.data(), text.size() * sizeof(WCHAR));
    GlobalUnlock(block);
    return block;
}

// What another program would read from the clipboard.
std::u16string SystemClipboardText() {
    std::u16string text;
    // A clipboard that can't be opened, or holds no Unicode text, yields an empty string, so the
    // caller's comparison fails.
    if (win::OpenClipboard(nullptr)) {
        if (win::HANDLE data = win::GetClipboardData(CF_UNICODETEXT)) {
            text = Ours(static_cast<const win::WCHAR*>(win::GlobalLock(data)));
            win::GlobalUnlock(data);
        }
        win::CloseClipboard();
    }
    return text;
}

TEST(Clipboard, PlacedTextIsWhatOtherProgramsReadAndWhatTheProgramReadsBack) {
    const std::u16string text = u"Vayigash \u2014 Genesis 44:18";
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    // 24 characters, a terminator and 3 spare units make 28 units, or 56 bytes; reading must stop
    // at the first zero.
    HGLOBAL block = BlockWith(text, 3); // room after the text's end stays out
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_EQ(SystemClipboardText(), text);

    ASSERT_TRUE(OpenClipboard(nullptr));
    // The handle stays the clipboard's: it is unlocked after reading, not freed.
    HGLOBAL read = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(GlobalLock(read))), text);
    GlobalUnlock(read);
    EXPECT_EQ(GetClipboardData(2), nullptr); // only text is offered
    CloseClipboard();
}

TEST(Clipboard, NothingIsPlacedFromNoBlockOrInAnotherFormat) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
    HGLOBAL block = BlockWith(u"kept by the caller");
    EXPECT_EQ(SetClipboardData(1, block), nullptr);
    EXPECT_NE(GlobalLock(block), nullptr); // still the caller's
    GlobalUnlock(block);
    GlobalFree(block);
    CloseClipboard();
}

} // namespace
