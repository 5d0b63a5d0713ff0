// The flite voice against a sound server of the test's own with a silent output: the streams'
// events come in order as the sound is heard, a pause holds them, a stop drops the rest, and a
// reading whose server has gone still comes to its end.
#include "bench/speech/audio_server.h"
#include "platform/qt/speech/speech_module_flite_voice.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Heard {
    WORD kind;
    DWORD stream;
    bool operator==(const Heard&) const = default;
};

int posted = 0;
BOOL CountPost(HWND, UINT, WPARAM, LPARAM) {
    ++posted;
    return TRUE;
}

class FliteVoiceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        audio = new AudioServer;
        ASSERT_TRUE(audio->Start()) << "pulseaudio did not start";
    }
    static void TearDownTestSuite() {
        delete audio;
        audio = nullptr;
    }

    void SetUp() override {
        const WCHAR* reason = nullptr;
        voice.reset(MakeFliteVoice(&host, &reason));
        ASSERT_TRUE(voice);
        voice->SetNotifyWindowMessage(reinterpret_cast<HWND>(1), 1);
    }

    // Takes the voice's events until `done` holds for them or the wait runs out.
    template <typename Done> bool HearUntil(Done done, int milliseconds = 60000) {
        return QTest::qWaitFor(
            [&] {
                SPEVENT event{};
                while (voice->GetEvent(&event)) {
                    heard.push_back({event.eEventId, event.ulStreamNum});
                }
                return done();
            },
            milliseconds);
    }
    bool HearUntilEnd(DWORD stream) {
        return HearUntil([&] {
            return !heard.empty() && heard.back() == Heard{SPEI_END_INPUT_STREAM, stream};
        });
    }

    static AudioServer* audio;
    SpeechHost host{CountPost};
    std::unique_ptr<SpeechVoice> voice;
    std::vector<Heard> heard;
};
AudioServer* FliteVoiceTest::audio = nullptr;

TEST_F(FliteVoiceTest, TheEventsComeInOrderAsTheSoundIsHeard) {
    DWORD words = 0;
    DWORD silence = 0;
    DWORD more = 0;
    ASSERT_TRUE(voice->Speak(u"In the beginning.", SPF_ASYNC, &words));
    ASSERT_TRUE(voice->SpeakSilence(700, &silence));
    ASSERT_TRUE(voice->Speak(u"And the earth.", SPF_ASYNC, &more));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(HearUntilEnd(more));
    const std::vector<Heard> expected = {
        {SPEI_START_INPUT_STREAM, words}, {SPEI_SENTENCE_BOUNDARY, words},
        {SPEI_END_INPUT_STREAM, words},   {SPEI_START_INPUT_STREAM, silence},
        {SPEI_END_INPUT_STREAM, silence}, {SPEI_START_INPUT_STREAM, more},
        {SPEI_SENTENCE_BOUNDARY, more},   {SPEI_END_INPUT_STREAM, more},
    };
    EXPECT_EQ(heard, expected);
    // flite makes the samples in milliseconds; the silence alone takes 0.7 s to be heard.
    EXPECT_GE(clock.elapsed(), 1200);
    EXPECT_GT(posted, 0) << "the window was told";
}

TEST_F(FliteVoiceTest, APauseHoldsTheEventsUntilTheVoiceResumes) {
    // The first sentence takes about three seconds, longer than the wait below.
    DWORD first = 0;
    DWORD second = 0;
    ASSERT_TRUE(
        voice->Speak(u"In the beginning God created the heaven and the earth.", SPF_ASYNC, &first));
    ASSERT_TRUE(voice->Speak(u"And the earth.", SPF_ASYNC, &second));
    ASSERT_TRUE(HearUntil([&] { return !heard.empty(); }));
    voice->Pause();
    // What was heard before the pause took hold may still be told; then nothing more.
    QElapsedTimer quiet;
    quiet.start();
    HearUntil([&, seen = heard.size()]() mutable {
        if (heard.size() != seen) {
            seen = heard.size();
            quiet.restart();
        }
        return quiet.elapsed() > 500;
    });
    heard.clear();
    HearUntil([] { return false; }, 3000);
    EXPECT_EQ(heard, std::vector<Heard>{}) << "nothing is heard while paused";
    voice->Resume();
    ASSERT_TRUE(HearUntilEnd(second));
    EXPECT_EQ(heard.front(), (Heard{SPEI_END_INPUT_STREAM, first}))
        << "the first sentence goes on where it was paused";
}

TEST_F(FliteVoiceTest, AStopDropsTheRestAndTheNextTextIsSpoken) {
    DWORD stopped = 0;
    DWORD dropped = 0;
    ASSERT_TRUE(voice->Speak(u"In the beginning God created the heaven.", SPF_ASYNC, &stopped));
    ASSERT_TRUE(voice->Speak(u"And the earth.", SPF_ASYNC, &dropped));
    ASSERT_TRUE(HearUntil([&] { return !heard.empty(); }));
    for (const bool paused : {false, true}) {
        if (paused) {
            ASSERT_TRUE(voice->Speak(u"Let there be light.", SPF_ASYNC, &stopped));
            ASSERT_TRUE(HearUntil([&] { return heard.back().stream == stopped; }));
            voice->Pause();
        }
        voice->Stop();
        DWORD next = 0;
        ASSERT_TRUE(voice->Speak(u"And there was light.", SPF_ASYNC, &next));
        heard.clear();
        ASSERT_TRUE(HearUntilEnd(next)) << (paused ? "stopped while paused" : "stopped");
        EXPECT_EQ(heard.front(), (Heard{SPEI_START_INPUT_STREAM, next}))
            << "nothing more of the stopped reading";
    }
}

} // namespace

TEST_F(FliteVoiceTest, WhenTheServerHasGoneEveryStreamStillEnds) {
    const QByteArray server = qgetenv("PULSE_SERVER");
    {
        AudioServer gone;
        ASSERT_TRUE(gone.Start());
        const WCHAR* reason = nullptr;
        voice.reset(MakeFliteVoice(&host, &reason));
        ASSERT_TRUE(voice);
    }
    // More than the voice makes ahead, so that some are still waiting to be made.
    std::vector<Heard> expected;
    for (int i = 0; i < 4; ++i) {
        DWORD number = 0;
        ASSERT_TRUE(voice->Speak(u"In the beginning.", SPF_ASYNC, &number));
        expected.insert(expected.end(), {{SPEI_START_INPUT_STREAM, number},
                                         {SPEI_SENTENCE_BOUNDARY, number},
                                         {SPEI_END_INPUT_STREAM, number}});
        ASSERT_TRUE(voice->SpeakSilence(700, &number));
        expected.insert(expected.end(),
                        {{SPEI_START_INPUT_STREAM, number}, {SPEI_END_INPUT_STREAM, number}});
    }
    EXPECT_TRUE(HearUntilEnd(expected.back().stream));
    qputenv("PULSE_SERVER", server);
    EXPECT_EQ(heard, expected);
}
