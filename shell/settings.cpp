#include "shell/settings.h"
#include "platform/allocation.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/speech_voice.h"
#include "shell/index_bitmaps.h"
#include "shell/night_colours.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"
#include "state/settings_store.h"
#include "view/reader_view.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr std::size_t FontNameCapacity = sizeof(FontChoice::FontName) / sizeof(WCHAR);

// Far above any size the font dialog offers. A hand-edited value beyond it (or below 1) would ask
// for fonts of absurd size, or overflow the style arithmetic, so it counts as "not chosen"; the
// stored value itself is left as it was, since an unchosen size is not written back.
constexpr LONG LargestFontSize = 400;

constexpr const WCHAR* UnreadableText =
    u"Your settings could not be read. Lumera starts with its usual settings this time and will "
    u"not save them when it closes.";
constexpr const WCHAR* UnsavedText =
    u"Your settings could not be saved: their folder cannot be written, or the disk is full.";
constexpr const WCHAR* MessageCaption = u"Lumera Settings";

// Whether this run may store its settings; a failure is told once.
bool settingsReadable = true;
bool failureTold = false;

LONG LoadFontSize() {
    const LONG size = ReadSettingNumber(u"FontSize", 0);
    return size >= 1 && size <= LargestFontSize ? size : 0;
}

void LoadFontName() {
    WCHAR* name = ReadSettingText(u"FontName");
    if (name && name[0] != 0) {
        std::size_t n = 0;
        while (n + 1 < FontNameCapacity && name[n] != 0) {
            AppSettings.Font.FontName[n] = name[n];
            ++n;
        }
        AppSettings.Font.FontName[n] = 0;
    }
    FreeMemory(name);
}

// Anything but off or on follows the desktop, as the first start does.
void LoadNightColors() {
    const LONG stored = ReadSettingNumber(u"NightColors", NightColorsFollowDesktop);
    AppSettings.NightColors = stored == NightColorsOff || stored == NightColorsOn
                                  ? static_cast<DWORD>(stored)
                                  : NightColorsFollowDesktop;
    if (NightColorsWanted(AppSettings.NightColors)) {
        AppSettings.TransientFlags |= NightColorsShown;
    }
}

// Read Aloud's speed, and its voice by name; a speed outside what the dialog offers is not
// chosen, and a name too long for any voice is no name.
void LoadSpeechChoices() {
    const LONG rate = ReadSettingNumber(u"SpeechRate", 0);
    AppSettings.SpeechRate =
        rate >= SpeechSlowestRate && rate <= SpeechFastestRate ? static_cast<WORD>(rate) : 0;
    WCHAR* name = ReadSettingText(u"SpeechVoice");
    std::size_t length = 0;
    while (name && name[length] != 0) {
        ++length;
    }
    if (name && length < std::size(AppSettings.SpeechVoice)) {
        std::copy(name, name + length + 1, AppSettings.SpeechVoice);
    }
    FreeMemory(name);
}

} // namespace

void LoadSettings() {
    settingsReadable = StoredSettingsReadable();
    failureTold = false;
    if (!settingsReadable) {
        MessageBoxW(nullptr, UnreadableText, MessageCaption, MB_OK | MB_ICONWARNING);
    }
    LoadFontName();
    ReadSettingByteText(u"SearchString", AppSettings.SearchString, sizeof AppSettings.SearchString);
    AppSettings.Font.FontSize = LoadFontSize();
    AppSettings.Font.FontAsciiBase = ReadSettingNumber(u"FontAsciiBase", 97);
    AppSettings.LastPosition = static_cast<WORD>(ReadSettingNumber(u"LastPosition", 0));
    AppSettings.Flags =
        static_cast<DWORD>(ReadSettingNumber(u"Flags", static_cast<LONG>(DefaultSettingsFlags)));
    AppSettings.Lesson = static_cast<WORD>(ReadSettingNumber(u"Lesson", 0));
    // A pinned article that is not there would open on an empty view with a warning; it counts
    // as not pinned, so that this week's article opens instead.
    if (AppSettings.Lesson < 1 || AppSettings.Lesson > 60) {
        AppSettings.Flags &= ~static_cast<DWORD>(PinnedArticle);
    }
    LoadNightColors();
    LoadSpeechChoices();
    LoadIndexBitmaps();
    LoadBookmarks();
}

void SaveSettings() {
    AppSettings.SearchString[sizeof AppSettings.SearchString - 1] = 0;
    if (AppSettings.SearchString[0] != 0) {
        WriteSettingByteText(u"SearchString", AppSettings.SearchString);
    }
    if (AppSettings.Font.FontName[0] != 0) {
        WriteSettingText(u"FontName", AppSettings.Font.FontName);
    }
    if (AppSettings.Font.FontSize != 0 || (AppSettings.TransientFlags & FontSizeDefaulted)) {
        WriteSettingNumber(u"FontSize", AppSettings.Font.FontSize);
    }
    if (AppSettings.Font.FontAsciiBase != 0) {
        WriteSettingNumber(u"FontAsciiBase", AppSettings.Font.FontAsciiBase);
    }
    if (AppSettings.View) {
        WriteSettingNumber(u"LastPosition", AppSettings.View->ScrollPos);
    }
    WriteSettingNumber(u"Flags", static_cast<LONG>(AppSettings.Flags));
    WriteSettingNumber(u"NightColors", static_cast<LONG>(AppSettings.NightColors));
    if (AppSettings.Lesson != 0) {
        WriteSettingNumber(u"Lesson", AppSettings.Lesson);
    }
    if (AppSettings.SpeechRate != 0) {
        WriteSettingNumber(u"SpeechRate", AppSettings.SpeechRate);
    }
    if (AppSettings.SpeechVoice[0] != 0) {
        WriteSettingText(u"SpeechVoice", AppSettings.SpeechVoice);
    }
}

void BeginSavingSettings() {
    BeginRegistryBatch();
}

void EndSavingSettings(bool readerPresent) {
    if (EndRegistryBatch() == ERROR_SUCCESS || !settingsReadable || failureTold) {
        return;
    }
    failureTold = true;
    if (readerPresent) {
        MessageBoxW(nullptr, UnsavedText, MessageCaption, MB_OK | MB_ICONWARNING);
    } else {
        std::fputs("lumera: your settings could not be saved\n", stderr);
    }
}
