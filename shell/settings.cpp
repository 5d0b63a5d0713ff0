#include "shell/settings.h"
#include "archive/archive.h"
#include "platform/dialogs/message_box.h"
#include "platform/settings/registry.h"
#include "platform/speech/speech_voice.h"
#include "platform/system/allocation.h"
#include "shell/index_bitmaps.h"
#include "shell/night_colours.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"
#include "state/settings_store.h"
#include "view/reader_view.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

namespace {

constexpr const WCHAR* UnreadableText =
    u"Your settings could not be read. Lumera starts with its usual settings this time and will "
    u"not save them when it closes.";
constexpr const WCHAR* UnsavedText =
    u"Your settings could not be saved: their folder cannot be written, or the disk is full.";
constexpr const WCHAR* MessageCaption = u"Lumera Settings";

// Whether this run may store its settings; a failure is told once.
bool settingsReadable = true;
bool failureTold = false;

// One stored value of the settings key: its name, its kind, the field of AppSettings it fills and
// is written from, what a missing or unusable value stands for, and when it is written back.
enum class SettingKind {
    Number,
    Text,     // UTF-16, into a WCHAR field
    ByteText, // single bytes, into a char field
};

// A stored text longer than its field: cut to fit, or taken for no text at all.
enum class LongText { Cut, Dropped };

struct StoredSetting {
    const WCHAR* name;
    SettingKind kind;
    // Numbers: a missing one, or one outside least to most, is the fallback.
    LONG fallback = 0;
    LONG least = std::numeric_limits<LONG>::min();
    LONG most = std::numeric_limits<LONG>::max();
    LONG (*get)() = nullptr;
    void (*set)(LONG value) = nullptr;
    // Texts: the field and how many units it holds with its 0.
    WCHAR* (*text)() = nullptr;
    char* (*bytes)() = nullptr;
    std::size_t capacity = 0;
    LongText longText = LongText::Cut;
    // Whether the save writes it; none writes it always.
    bool (*written)() = nullptr;
};

bool TextGiven(const WCHAR* text) {
    return text[0] != 0;
}

// Written back in this order.
const StoredSetting StoredSettings[] = {
    {.name = u"SearchString",
     .kind = SettingKind::ByteText,
     .bytes = [] { return AppSettings.SearchString; },
     .capacity = sizeof AppSettings.SearchString,
     .written = [] { return AppSettings.SearchString[0] != 0; }},
    {.name = u"FontName",
     .kind = SettingKind::Text,
     .text = [] { return AppSettings.Font.FontName; },
     .capacity = std::size(AppSettings.Font.FontName),
     .longText = LongText::Cut,
     .written = [] { return TextGiven(AppSettings.Font.FontName); }},
    // Far above any size the font dialog offers. A hand-edited value beyond it (or below 1) would
    // ask for fonts of absurd size, or overflow the style arithmetic, so it counts as "not
    // chosen"; the stored value itself is left as it was, since an unchosen size is not written
    // back.
    {.name = u"FontSize",
     .kind = SettingKind::Number,
     .fallback = 0,
     .least = 1,
     .most = 400,
     .get = [] { return LONG{AppSettings.Font.FontSize}; },
     .set = [](LONG value) { AppSettings.Font.FontSize = value; },
     .written =
         [] {
             return AppSettings.Font.FontSize != 0 ||
                    (AppSettings.TransientFlags & FontSizeDefaulted) != 0;
         }},
    {.name = u"FontAsciiBase",
     .kind = SettingKind::Number,
     .fallback = 97,
     .get = [] { return LONG{AppSettings.Font.FontAsciiBase}; },
     .set = [](LONG value) { AppSettings.Font.FontAsciiBase = value; },
     .written = [] { return AppSettings.Font.FontAsciiBase != 0; }},
    // The row the view shows at its top, as the view has it when the program ends.
    {.name = u"LastPosition",
     .kind = SettingKind::Number,
     .get = [] { return LONG{AppSettings.View->ScrollPos}; },
     .set = [](LONG value) { AppSettings.LastPosition = static_cast<WORD>(value); },
     .written = [] { return AppSettings.View != nullptr; }},
    {.name = u"Flags",
     .kind = SettingKind::Number,
     .fallback = static_cast<LONG>(DefaultSettingsFlags),
     .get = [] { return static_cast<LONG>(AppSettings.Flags); },
     .set = [](LONG value) { AppSettings.Flags = static_cast<DWORD>(value); }},
    // Anything but off or on follows the desktop, as the first start does.
    {.name = u"NightColors",
     .kind = SettingKind::Number,
     .fallback = NightColorsFollowDesktop,
     .least = NightColorsOff,
     .most = NightColorsFollowDesktop,
     .get = [] { return static_cast<LONG>(AppSettings.NightColors); },
     .set = [](LONG value) { AppSettings.NightColors = static_cast<DWORD>(value); }},
    {.name = u"Lesson",
     .kind = SettingKind::Number,
     .get = [] { return LONG{AppSettings.Lesson}; },
     .set = [](LONG value) { AppSettings.Lesson = static_cast<WORD>(value); },
     .written = [] { return AppSettings.Lesson != 0; }},
    // Read Aloud's speed: one outside what the dialog offers is not chosen.
    {.name = u"SpeechRate",
     .kind = SettingKind::Number,
     .fallback = 0,
     .least = SpeechSlowestRate,
     .most = SpeechFastestRate,
     .get = [] { return LONG{AppSettings.SpeechRate}; },
     .set = [](LONG value) { AppSettings.SpeechRate = static_cast<WORD>(value); },
     .written = [] { return AppSettings.SpeechRate != 0; }},
    // Read Aloud's voice by name: a name too long for any voice is no name.
    {.name = u"SpeechVoice",
     .kind = SettingKind::Text,
     .text = [] { return AppSettings.SpeechVoice; },
     .capacity = std::size(AppSettings.SpeechVoice),
     .longText = LongText::Dropped,
     .written = [] { return TextGiven(AppSettings.SpeechVoice); }},
};

// A stored text into its field, which keeps what it held when there is none (or none usable).
void LoadText(const StoredSetting& setting) {
    WCHAR* stored = ReadSettingText(setting.name);
    std::size_t length = 0;
    while (stored && stored[length] != 0) {
        ++length;
    }
    if (length > 0 && (length < setting.capacity || setting.longText == LongText::Cut)) {
        const std::size_t kept = std::min(length, setting.capacity - 1);
        WCHAR* field = setting.text();
        std::copy(stored, stored + kept, field);
        field[kept] = 0;
    }
    FreeMemory(stored);
}

void LoadSetting(const StoredSetting& setting) {
    switch (setting.kind) {
    case SettingKind::Number: {
        const LONG stored = ReadSettingNumber(setting.name, setting.fallback);
        setting.set(stored >= setting.least && stored <= setting.most ? stored : setting.fallback);
        break;
    }
    case SettingKind::Text: LoadText(setting); break;
    case SettingKind::ByteText:
        ReadSettingByteText(setting.name, setting.bytes(), setting.capacity);
        break;
    }
}

void SaveSetting(const StoredSetting& setting) {
    if (setting.written && !setting.written()) {
        return;
    }
    switch (setting.kind) {
    case SettingKind::Number: WriteSettingNumber(setting.name, setting.get()); break;
    case SettingKind::Text: WriteSettingText(setting.name, setting.text()); break;
    case SettingKind::ByteText: WriteSettingByteText(setting.name, setting.bytes()); break;
    }
}

} // namespace

void LoadSettings() {
    settingsReadable = StoredSettingsReadable();
    failureTold = false;
    if (!settingsReadable) {
        MessageBoxW(nullptr, UnreadableText, MessageCaption, MB_OK | MB_ICONWARNING);
    }
    for (const StoredSetting& setting : StoredSettings) {
        LoadSetting(setting);
    }
    // A pinned article that is not there would open on an empty view with a warning; it counts
    // as not pinned, so that this week's article opens instead.
    if (AppSettings.Lesson < FirstArticle || AppSettings.Lesson > LastArticle) {
        AppSettings.Flags &= ~static_cast<DWORD>(PinnedArticle);
    }
    if (NightColorsWanted(AppSettings.NightColors)) {
        AppSettings.TransientFlags |= NightColorsShown;
    }
    LoadIndexBitmaps();
    LoadBookmarks();
}

void SaveSettings() {
    AppSettings.SearchString[sizeof AppSettings.SearchString - 1] = 0;
    for (const StoredSetting& setting : StoredSettings) {
        SaveSetting(setting);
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
