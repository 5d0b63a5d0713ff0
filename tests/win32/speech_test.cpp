// The system's speech voice under Wine or Windows: its voices are found, each with a name, or
// none is and the reader is told why; lumera-cli speak writes a WAV where the engine can speak
// into a file, and says so where it cannot.
#include "platform/speech/speech_voice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/windows_api.h"

namespace {

// lumera-cli.exe, at the top of the build folder beside this suite.
std::string CliProgram() {
    char path[MAX_PATH] = {};
    win::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return "\"" + folder.substr(0, folder.find_last_of('\\') + 1) + LUMERA_CLI + "\"";
}

TEST(SystemSpeech, FindsItsVoicesOrSaysWhyThereAreNone) {
    const WCHAR* reason = nullptr;
    SpeechVoice* voice = GetSpeechVoice(&reason);
    if (!voice) {
        ASSERT_NE(reason, nullptr);
        ASSERT_NE(reason[0], 0);
        const std::u16string said(reason);
        GTEST_SKIP() << "no speech voice here: " << std::string(said.begin(), said.end());
    }
    EXPECT_TRUE(SpeechEngineInstalled());
    ASSERT_GE(voice->VoiceCount(), 1);
    for (int i = 0; i < voice->VoiceCount(); ++i) {
        WCHAR name[64] = {};
        ASSERT_TRUE(voice->VoiceName(i, name, 64));
        EXPECT_NE(name[0], 0) << i;
    }
    EXPECT_FALSE(voice->VoiceName(voice->VoiceCount(), nullptr, 64));
    // The system's default voice may come from a list other than the one shown (-1).
    const int speaking = voice->CurrentVoice();
    EXPECT_TRUE(speaking >= -1 && speaking < voice->VoiceCount()) << speaking;
    EXPECT_TRUE(voice->SetVoice(0));
    EXPECT_EQ(voice->CurrentVoice(), 0);
    DWORD stream = 0;
    EXPECT_TRUE(voice->SpeakSilence(10, &stream));
    voice->Stop();
}

TEST(SystemSpeech, TheCliSpeaksIntoAWaveFileOrSaysWhyNot) {
    const std::string file = "speak-test.wav";
    std::remove(file.c_str());
    const std::string command = CliProgram() + " speak 5 -o " + file + " 2> speak.err";
    const int status = std::system(command.c_str());
    std::string error;
    if (FILE* said = std::fopen("speak.err", "rb")) {
        char buffer[256] = {};
        error.assign(buffer, std::fread(buffer, 1, sizeof buffer - 1, said));
        std::fclose(said);
    }
    if (status != 0) {
        EXPECT_TRUE(error.find("cannot speak into a file") != std::string::npos ||
                    error.find("no speech voice") != std::string::npos)
            << error;
        GTEST_SKIP() << error;
    }
    FILE* wave = std::fopen(file.c_str(), "rb");
    ASSERT_NE(wave, nullptr);
    char header[12] = {};
    ASSERT_EQ(std::fread(header, 1, 12, wave), 12u);
    std::fseek(wave, 0, SEEK_END);
    EXPECT_GT(std::ftell(wave), 22050L * 2 * 10) << "ten seconds of speech at least";
    std::fclose(wave);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
}

} // namespace
