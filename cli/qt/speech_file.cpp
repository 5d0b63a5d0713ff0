// Speaking into a file on Linux: flite's own library, with its US English voice, into 16-bit mono
// PCM at the voice's rate.
#include "cli/speech_file.h"
#include "cli/text_codec.h"
#include "platform/qt/system/system_path.h"
#include "platform/system/whole_file.h"

#include <flite/flite.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

// Declared by hand because flite.h does not declare the voices, which come in libraries of their
// own. The C linkage is needed for the name to be found when linking.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace {

// Writes the lowest `size` bytes of the value, least significant first, whatever the machine's own
// byte order. 16000 is 0x3E80, so in four bytes it becomes 80 3E 00 00.
void Append(std::vector<BYTE>* bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<BYTE>(value >> (8 * i)));
    }
}

// The RIFF header of a mono 16-bit PCM file, then the samples, little-endian.
std::vector<BYTE> WaveFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<BYTE> bytes;
    // The header takes 44 bytes: 12 for the RIFF part, 24 for the format block and 8 for the head
    // of the data block.
    bytes.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) {
        bytes.push_back(static_cast<BYTE>(c));
    }
    // This size counts what follows the field itself, so the first 8 of the 44 header bytes are
    // left out.
    Append(&bytes, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) {
        bytes.push_back(static_cast<BYTE>(c));
    }
    Append(&bytes, 16, 4);                                   // the format block's size
    Append(&bytes, 1, 2);                                    // PCM
    Append(&bytes, 1, 2);                                    // one channel
    Append(&bytes, static_cast<std::uint32_t>(rate), 4);     // samples a second
    Append(&bytes, static_cast<std::uint32_t>(rate * 2), 4); // bytes a second
    Append(&bytes, 2, 2);                                    // bytes a sample
    Append(&bytes, 16, 2);                                   // bits a sample
    for (char c : std::string("data")) {
        bytes.push_back(static_cast<BYTE>(c));
    }
    Append(&bytes, dataBytes, 4);
    for (std::int16_t sample : samples) {
        // The cast keeps the bit pattern of a negative sample: -2 becomes 0xFFFE and is stored as
        // FE FF.
        Append(&bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

} // namespace

bool SpeakToWaveFile(const std::vector<SpokenStream>& streams, const char* path,
                     std::string* error) {
    flite_init();
    cst_voice* voice = register_cmu_us_slt(nullptr);
    if (!voice) {
        *error = "flite has no voice";
        return false;
    }
    std::vector<std::int16_t> samples;
    // Gives the length of a silence that comes before any speech, and the rate of a file that
    // holds no speech.
    int rate = 16000;
    for (const SpokenStream& stream : streams) {
        if (stream.words.empty()) {
            // A stream without words is a pause in milliseconds, written as zero samples. At 16000
            // samples a second, a pause of 500 gives 8000 of them. Widening the rate first keeps
            // the product from overflowing an int.
            samples.insert(samples.end(), static_cast<std::size_t>(rate) * stream.silence / 1000,
                           0);
            continue;
        }
        const std::string words = Utf8FromUtf16(stream.words.data(), stream.words.size());
        cst_wave* wave = flite_text_to_wave(words.c_str(), voice);
        // A piece that yields no sound is passed over and the rest is still spoken.
        if (!wave) {
            continue;
        }
        // The header has room for one rate only, so it is not changed once there are samples.
        if (samples.empty()) {
            rate = wave->sample_rate;
        }
        samples.insert(samples.end(), wave->samples, wave->samples + wave->num_samples);
        delete_wave(wave);
    }
    const std::vector<BYTE> file = WaveFile(samples, rate);
    const QString name = SystemPathText(QByteArray(path));
    // Reached only when all streams are done, so nothing is written to the path while speech is
    // still being made.
    if (!WriteWholeFile(reinterpret_cast<const WCHAR*>(name.utf16()), file.data(), file.size())) {
        *error = "cannot write " + std::string(path);
        return false;
    }
    return true;
}
