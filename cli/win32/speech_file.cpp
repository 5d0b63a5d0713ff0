// Speaking into a file on Windows: SAPI's own voice, its output bound to a wave file stream of
// 16-bit mono PCM. The stream is written beside the file and put in its place once it is whole.
#include "cli/speech_file.h"
#include "cli/text_codec.h"
#include "platform/speech/speech_backend.h"
#include "platform/win32/speech/sapi_interfaces.h"

namespace {

// Creates a COM object in this process, or gives null on failure. The caller owns the reference
// and must release it.
template <typename Interface> Interface* Make(const win::GUID& type, const win::GUID& kind) {
    Interface* made = nullptr;
    if (win::CoCreateInstance(type, nullptr, win::CLSCTX_INPROC_SERVER, kind,
                              reinterpret_cast<void**>(&made)) < 0) {
        return nullptr;
    }
    return made;
}

bool SpeakStreams(sapi::ISpVoice* voice, const std::vector<SpokenStream>& streams) {
    for (const SpokenStream& stream : streams) {
        // A stream without words is a pause: a silence of 500 becomes <silence msec="500"/>,
        // spoken as XML. Words are spoken as plain text, so a "<" in them is not taken for markup.
        const std::wstring text =
            stream.words.empty() ? L"<silence msec=\"" + std::to_wstring(stream.silence) + L"\"/>"
                                 : std::wstring(stream.words.begin(), stream.words.end());
        const win::DWORD flags = stream.words.empty() ? sapi::SpeakIsXml : sapi::SpeakIsNotXml;
        if (voice->Speak(text.c_str(), flags, nullptr) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool SpeakToWaveFile(const std::vector<SpokenStream>& streams, const char* path,
                     std::string* error) {
    win::CoInitializeEx(nullptr, win::COINIT_APARTMENTTHREADED);
    sapi::ISpVoice* voice = SystemSpeechEngineInstalled()
                                ? Make<sapi::ISpVoice>(sapi::CLSID_SpVoice, sapi::IID_ISpVoice)
                                : nullptr;
    if (!voice) {
        *error = "no speech voice is installed";
        return false;
    }
    const std::u16string target = Utf16FromArgument(path);
    const std::wstring whole(target.begin(), target.end());
    // For a.wav the speech goes to a.wav.part, so an existing a.wav stays as it is until the new
    // one is complete.
    const std::wstring part = whole + L".part";
    sapi::ISpStream* file = Make<sapi::ISpStream>(sapi::CLSID_SpFileStream, sapi::IID_ISpStream);
    // PCM, one channel, 22050 samples a second. At 16 bits a sample takes 2 bytes, which gives
    // 44100 bytes a second. These values depend on one another and must be changed together.
    const sapi::WaveFormat format{1, 1, 22050, 44100, 2, 16, 0};
    const win::HRESULT bound = file ? file->BindToFile(part.c_str(), sapi::FileCreateAlways,
                                                       &sapi::WaveFormatExFormat, &format, 0)
                                    : sapi::NotImplemented;
    // Covers both a stream object that could not be created and one that refuses to bind to a
    // file. Any other binding failure goes on and is reported as a file that cannot be written.
    if (bound == sapi::NotImplemented) {
        if (file) {
            file->Release();
        }
        voice->Release();
        *error = "this system's speech engine cannot speak into a file";
        return false;
    }
    bool written = bound >= 0 && voice->SetOutput(file, TRUE) >= 0;
    // Nothing is spoken unless the stream is bound and set as the output; otherwise the voice
    // would not be speaking into the file.
    bool spoken = written && SpeakStreams(voice, streams);
    voice->Release();
    if (file) {
        // Close stands first so that it runs even when writing has already failed. Its own failure
        // also counts, since the file may then be incomplete.
        written = file->Close() >= 0 && written;
        file->Release();
    }
    if (spoken && written &&
        win::MoveFileExW(part.c_str(), whole.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    // The partial file is removed on every failure that gets past the binding check.
    win::DeleteFileW(part.c_str());
    *error = written ? "the speech engine could not speak the article"
                     : "cannot write " + std::string(path);
    return false;
}
