/*
 * ChosenVoice fetches the voice, directs its events to the window and applies the name and speed
 * held in AppSettings. It does this on each call, so a second call after those fields change
 * brings the voice up to date.
 */
#include "shell/speech_voice_choice.h"

#include "platform/bars/menu.h"
#include "platform/dialogs/message_box.h"
#include "shell/commands.h"
#include "shell/read_aloud.h"
#include "state/app_settings.h"

#include <string>
#include <string_view>

void GreyReadAloud(HWND window) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = MFS_GRAYED;
    SetMenuItemInfoW(GetMenu(window), CommandReadAloud, FALSE, &info);
    SetMenuItemInfoW(GetMenu(window), CommandSpeechSettings, FALSE, &info);
}

SpeechVoice* ChosenVoice(HWND window) {
    // Stands when no engine is installed, because GetSpeechVoice, which is handed its address, is
    // then not called.
    const WCHAR* reason = u"No speech engine is installed.";
    SpeechVoice* voice = SpeechEngineInstalled() ? GetSpeechVoice(&reason) : nullptr;
    if (!voice) {
        GreyReadAloud(window);
        std::u16string text = u"Lumera cannot read aloud. ";
        text += reason;
        MessageBoxW(window, text.c_str(), u"Read Aloud", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    voice->SetNotifyWindowMessage(window, WM_SPEECHEVENTS);
    WCHAR name[64] = {};
    // With no stored name, or none that matches, SetVoice is not called and the engine keeps its
    // current voice.
    for (int i = 0; AppSettings.SpeechVoice[0] != 0 && i < voice->VoiceCount(); ++i) {
        if (voice->VoiceName(i, name, 64) &&
            std::u16string_view(name) == std::u16string_view(AppSettings.SpeechVoice)) {
            voice->SetVoice(i);
            break;
        }
    }
    voice->SetRate(AppSettings.SpeechRate != 0 ? AppSettings.SpeechRate : SpeechNormalRate);
    return voice;
}
