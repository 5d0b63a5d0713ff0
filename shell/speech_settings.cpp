// View > Speech Settings: the voice and the speed Read Aloud speaks with. The choice is kept in
// the state record and stored with the other settings; it reaches the voice when reading starts.
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/message_box.h"
#include "platform/speech/speech_voice.h"
#include "shell/read_aloud.h"
#include "shell/speech_voice_choice.h"
#include "state/app_settings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

constexpr WORD SpeechSettingsTemplate = 120;
constexpr int VoiceListBox = 1201;
constexpr int SpeedListBox = 1202;

struct Speed {
    WORD percent;
    const WCHAR* text;
};
constexpr Speed Speeds[] = {
    {50, u"0.5x"},  {75, u"0.75x"},  {100, u"Normal"}, {125, u"1.25x"},
    {150, u"1.5x"}, {175, u"1.75x"}, {200, u"2x"},
};

// One opening's record, on the caller's stack: the voice, and the row marked at opening for the
// engine's own choice when the reader has chosen none. OK with that row still selected keeps
// the choice unmade, so that a change of the system's default voice still reaches the reader.
struct SpeechSettingsOpening {
    SpeechVoice* voice;
    LRESULT shownDefault = LB_ERR;
};

int CurrentSpeedRow() {
    const WORD rate = AppSettings.SpeechRate != 0 ? AppSettings.SpeechRate : SpeechNormalRate;
    int nearest = 0;
    for (int i = 0; i < static_cast<int>(std::size(Speeds)); ++i) {
        if (std::abs(Speeds[i].percent - rate) < std::abs(Speeds[nearest].percent - rate)) {
            nearest = i;
        }
    }
    return nearest;
}

INT_PTR OnInit(HWND dialog, SpeechSettingsOpening* opening) {
    SpeechVoice* voice = opening->voice;
    WCHAR name[64] = {};
    for (int i = 0; i < voice->VoiceCount(); ++i) {
        if (voice->VoiceName(i, name, 64)) {
            SendDlgItemMessageW(dialog, VoiceListBox, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(name));
            if (std::u16string_view(name) == std::u16string_view(AppSettings.SpeechVoice)) {
                SendDlgItemMessageW(dialog, VoiceListBox, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
            }
        }
    }
    const int speaking = voice->CurrentVoice();
    if (SendDlgItemMessageW(dialog, VoiceListBox, LB_GETCURSEL, 0, 0) == LB_ERR &&
        SendDlgItemMessageW(dialog, VoiceListBox, LB_SETCURSEL, static_cast<WPARAM>(speaking), 0) !=
            LB_ERR) {
        opening->shownDefault = speaking;
    }
    for (const Speed& speed : Speeds) {
        SendDlgItemMessageW(dialog, SpeedListBox, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(speed.text));
    }
    SendDlgItemMessageW(dialog, SpeedListBox, LB_SETCURSEL, static_cast<WPARAM>(CurrentSpeedRow()),
                        0);
    return 1;
}

void OnOk(HWND dialog, const SpeechSettingsOpening& opening) {
    LRESULT voiceRow = SendDlgItemMessageW(dialog, VoiceListBox, LB_GETCURSEL, 0, 0);
    if (voiceRow == opening.shownDefault) {
        voiceRow = LB_ERR;
    }
    const LRESULT length = voiceRow == LB_ERR
                               ? LB_ERR
                               : SendDlgItemMessageW(dialog, VoiceListBox, LB_GETTEXTLEN,
                                                     static_cast<WPARAM>(voiceRow), 0);
    if (length != LB_ERR && length < static_cast<LRESULT>(std::size(AppSettings.SpeechVoice))) {
        SendDlgItemMessageW(dialog, VoiceListBox, LB_GETTEXT, static_cast<WPARAM>(voiceRow),
                            reinterpret_cast<LPARAM>(AppSettings.SpeechVoice));
    }
    const LRESULT speedRow = SendDlgItemMessageW(dialog, SpeedListBox, LB_GETCURSEL, 0, 0);
    if (speedRow >= 0 && speedRow < static_cast<LRESULT>(std::size(Speeds))) {
        AppSettings.SpeechRate = Speeds[speedRow].percent;
    }
    EndDialog(dialog, IDOK);
}

INT_PTR SpeechSettingsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return OnInit(dialog, reinterpret_cast<SpeechSettingsOpening*>(lParam));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOk(dialog, *reinterpret_cast<SpeechSettingsOpening*>(DialogInitParam(dialog)));
            return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
        }
    default: return 0;
    }
}

} // namespace

void OpenSpeechSettings(HWND window) {
    SpeechVoice* voice = ChosenVoice(window);
    if (!voice) {
        return;
    }
    SpeechSettingsOpening opening{voice};
    if (DialogBoxParamW(AppSettings.Instance, MAKEINTRESOURCEW(SpeechSettingsTemplate), window,
                        SpeechSettingsProcedure, reinterpret_cast<LPARAM>(&opening)) == IDOK) {
        ChosenVoice(window); // the new choice, for the rest of this reading too
    }
}
