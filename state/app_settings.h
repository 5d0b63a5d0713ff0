// The one process-wide state record and its flags word. Everything that outlives a command lives
// here; it is zeroed at entry, filled from the stored settings and written back at shutdown.
#pragma once

#include "platform/system/types.h"
#include "state/font_choice.h"

struct ReaderView;
struct BookmarkList;

enum SettingsFlag : DWORD {
    PinnedArticle = 0x00000004,
    MatchCase = 0x00000020,
    ScrollBarShown = 0x00000040,
    ScrollBarLeft = 0x00000080,
    KeyPageModeMask = 0x00700000,
    ClickPageModeMask = 0x07000000,
    ClickTopBottom = 0x10000000,
    ClickPaging = 0x80000000,
};
constexpr int KeyPageModeShift = 20;
constexpr int ClickPageModeShift = 24;
// The values of a page-mode field that turn half a page; every other value, the default's among
// them, turns a page less one row.
constexpr DWORD HalfPageMode = 2;
constexpr DWORD HalfPageModeToo = 4;
constexpr DWORD PageLessOneRowMode = 1;
// Two bits nothing reads, 30 and 18, have always been set in the default word; they stay in it so
// that the word stored by a first run is the one every earlier version stored.
constexpr DWORD DefaultSettingsUnreadBits = 0x40040000;
constexpr DWORD DefaultSettingsFlags =
    ClickPaging | ClickTopBottom | (PageLessOneRowMode << ClickPageModeShift) |
    (PageLessOneRowMode << KeyPageModeShift) | ScrollBarShown | DefaultSettingsUnreadBits;
static_assert(DefaultSettingsFlags == 0xD1140040);

enum TransientFlag : BYTE {
    DontAskBeforeRemovingBookmark = 0x01,
    FullScreenShown = 0x02,
    FontSizeDefaulted = 0x04, // Default Size was chosen: "not chosen" is written back
    NightColorsShown = 0x08,  // the screen is in the night's colours
};

struct AppSettingsRecord {
    HINSTANCE Instance;
    FontChoice Font;
    WORD LastPosition;
    DWORD Flags;
    WORD Lesson;
    char SearchString[34];
    ReaderView* View;
    std::int32_t FrameHeight;
    std::int32_t FrameWidth;
    std::int32_t SurroundingGutter;
    HWND Toolbar;
    HWND MainWindow;
    HBITMAP CollapsedBoxBitmap;
    HBITMAP ExpandedBoxBitmap;
    HBITMAP EntryPageBitmap;
    WORD BookmarkCount;
    WORD* Bookmarks; // the stored list of article numbers, ended by a 0 entry
    BYTE TransientFlags;
    DWORD NightColors;     // stored: 0 off, 1 on, 2 as the desktop's palette is dark or light
    WCHAR SpeechVoice[64]; // the voice chosen for Read Aloud by its name; empty for the engine's
    WORD SpeechRate;       // its speed in percent of the normal, 50 to 200; 0 when not chosen
};

extern AppSettingsRecord AppSettings;

// The gutter around the view when the maker's key gives none, or one that leaves no room.
constexpr std::int32_t DefaultGutter = 10;

// The settings key under the current user, and the maker's key that is only ever read.
inline constexpr const char16_t* SettingsKeyPath = u"Software\\Brannick\\Lumera";
inline constexpr const char16_t* MakerKeyPath = u"software\\Orvanta";
