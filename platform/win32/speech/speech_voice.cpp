// The speech voice on Windows: SAPI 5's own ISpVoice, made the first time it is asked for (so
// sapi.dll is mapped only then). Its events reach the window as the message it was given; the
// interfaces are declared here in the order of their methods, as far as the program calls them.
#include "platform/win32/speech/sapi_interfaces.h"
#include "platform/win32/system/ole_libraries.h"
#include "platform/win32/windows_api.h"

#include <cmath>

namespace {

constexpr const wchar_t* VoiceTokensKey = L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens";
constexpr const wchar_t* VoiceTokensPath =
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\";

win::HKEY LocalMachine() {
    return reinterpret_cast<win::HKEY>(static_cast<std::uintptr_t>(0x80000002));
}

struct InstalledVoice {
    std::wstring key;  // the token's key under VoiceTokensKey
    std::wstring name; // its default value, the name a reader sees
};

// The voices as SAPI lists them: a key each under the tokens key, named by its default value.
std::vector<InstalledVoice> InstalledVoices() {
    std::vector<InstalledVoice> voices;
    win::HKEY tokens = nullptr;
    if (win::RegOpenKeyExW(LocalMachine(), VoiceTokensKey, 0, KEY_READ, &tokens) != ERROR_SUCCESS) {
        return voices;
    }
    wchar_t key[256];
    for (win::DWORD i = 0;; ++i) {
        win::DWORD length = 256;
        if (win::RegEnumKeyExW(tokens, i, key, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        wchar_t name[256] = {};
        win::DWORD size = sizeof name - sizeof(wchar_t);
        if (win::RegGetValueW(tokens, key, nullptr, RRF_RT_REG_SZ, nullptr, name, &size) !=
            ERROR_SUCCESS) {
            std::copy(key, key + length + 1, name); // a token without a name goes by its key
        }
        voices.push_back({key, name});
    }
    win::RegCloseKey(tokens);
    return voices;
}

// Our rate in percent onto SAPI's -10 to 10, where each step of 10 is three times as fast.
long SapiRate(int percent) {
    percent = std::clamp(percent, SpeechSlowestRate, SpeechFastestRate);
    return std::lround(10.0 * std::log(percent / 100.0) / std::log(3.0));
}

class SapiSpeechVoice final : public SpeechVoice {
  public:
    explicit SapiSpeechVoice(sapi::ISpVoice* voice) : voice_(voice), voices_(InstalledVoices()) {
        const win::ULONGLONG interest = sapi::EventBit(SPEI_START_INPUT_STREAM) |
                                        sapi::EventBit(SPEI_END_INPUT_STREAM) |
                                        sapi::EventBit(SPEI_SENTENCE_BOUNDARY) |
                                        sapi::EventBit(SPEI_WORD_BOUNDARY) | sapi::EventFlagCheck;
        voice_->SetInterest(interest, interest);
    }
    ~SapiSpeechVoice() override { voice_->Release(); }

    void SetNotifyWindowMessage(HWND window, UINT message) override {
        voice_->SetNotifyWindowMessage(Real(window), message, 0, 0);
    }

    bool Speak(const WCHAR* text, DWORD flags, DWORD* streamNumber) override {
        win::ULONG number = 0;
        const win::DWORD sapiFlags = sapi::SpeakAsync | sapi::SpeakIsNotXml |
                                     ((flags & SPF_PURGEBEFORESPEAK) ? sapi::SpeakPurge : 0);
        const bool spoken =
            voice_->Speak(reinterpret_cast<const wchar_t*>(text), sapiFlags, &number) >= 0;
        if (streamNumber) {
            *streamNumber = number;
        }
        return spoken;
    }

    bool SpeakSilence(DWORD milliseconds, DWORD* streamNumber) override {
        const std::wstring xml = L"<silence msec=\"" + std::to_wstring(milliseconds) + L"\"/>";
        win::ULONG number = 0;
        const bool spoken =
            voice_->Speak(xml.c_str(), sapi::SpeakAsync | sapi::SpeakIsXml, &number) >= 0;
        if (streamNumber) {
            *streamNumber = number;
        }
        return spoken;
    }

    bool GetEvent(SPEVENT* event) override {
        sapi::Event real{};
        win::ULONG fetched = 0;
        while (voice_->GetEvents(1, &real, &fetched) >= 0 && fetched == 1) {
            // Only the kinds asked for arrive; none of them carries anything to free.
            *event = {real.eventId, real.streamNumber, static_cast<LONG>(real.lParam),
                      static_cast<LONG>(real.wParam)};
            return true;
        }
        return false;
    }

    void Pause() override { voice_->Pause(); }
    void Resume() override { voice_->Resume(); }

    void Stop() override {
        voice_->Speak(nullptr, sapi::SpeakAsync | sapi::SpeakPurge, nullptr);
        SPEVENT dropped{};
        while (GetEvent(&dropped)) {
        }
    }

    void SetRate(int percent) override { voice_->SetRate(SapiRate(percent)); }

    int VoiceCount() override { return static_cast<int>(voices_.size()); }

    bool VoiceName(int index, WCHAR* name, int capacity) override {
        if (index < 0 || index >= VoiceCount() || capacity < 1) {
            return false;
        }
        const std::wstring& text = voices_[static_cast<std::size_t>(index)].name;
        const std::size_t length = std::min<std::size_t>(text.size(), capacity - 1);
        std::copy_n(text.begin(), length, name);
        name[length] = 0;
        return true;
    }

    bool SetVoice(int index) override {
        if (index < 0 || index >= VoiceCount()) {
            return false;
        }
        sapi::ISpObjectToken* token = nullptr;
        if (ole::CoCreateInstance(sapi::CLSID_SpObjectToken, nullptr, win::CLSCTX_INPROC_SERVER,
                                  sapi::IID_ISpObjectToken, reinterpret_cast<void**>(&token)) < 0) {
            return false;
        }
        const std::wstring id = VoiceTokensPath + voices_[static_cast<std::size_t>(index)].key;
        const bool set =
            token->SetId(nullptr, id.c_str(), FALSE) >= 0 && voice_->SetVoice(token) >= 0;
        token->Release();
        return set;
    }

    // The voice's token names its key under the voices' tokens, in any case.
    int CurrentVoice() override {
        sapi::ISpObjectToken* token = nullptr;
        wchar_t* id = nullptr;
        if (voice_->GetVoice(&token) < 0 || !token) {
            return -1;
        }
        const bool named = token->GetId(&id) >= 0 && id;
        token->Release();
        int found = -1;
        for (std::size_t i = 0; named && found < 0 && i < voices_.size(); ++i) {
            const std::wstring path = VoiceTokensPath + voices_[i].key;
            if (win::lstrcmpiW(path.c_str(), id) == 0) {
                found = static_cast<int>(i);
            }
        }
        ole::CoTaskMemFree(id);
        return found;
    }

  private:
    sapi::ISpVoice* voice_;
    std::vector<InstalledVoice> voices_;
};

} // namespace

bool SystemSpeechEngineInstalled() {
    return !InstalledVoices().empty();
}

SpeechVoice* OpenSystemSpeechVoice(const WCHAR** reason) {
    ole::CoInitializeEx(nullptr, win::COINIT_APARTMENTTHREADED);
    sapi::ISpVoice* voice = nullptr;
    if (ole::CoCreateInstance(sapi::CLSID_SpVoice, nullptr, win::CLSCTX_INPROC_SERVER,
                              sapi::IID_ISpVoice, reinterpret_cast<void**>(&voice)) < 0 ||
        !voice) {
        *reason = u"The system's speech engine could not be started.";
        return nullptr;
    }
    // An engine that only pretends to speak (Wine's refuses every text) counts as none.
    if (voice->Speak(L"<silence msec=\"0\"/>", sapi::SpeakAsync | sapi::SpeakIsXml, nullptr) < 0) {
        voice->Release();
        *reason = u"The system's speech engine cannot speak.";
        return nullptr;
    }
    return new SapiSpeechVoice(voice);
}
