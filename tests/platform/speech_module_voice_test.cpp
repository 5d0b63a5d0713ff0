// The speech module's voice over an engine that never ends a sentence (Qt's, when it has no
// engine by that name, takes every text and says nothing of it): each sentence is taken as ended
// once overdue, and the reading goes on, after a stop as well.
#include "platform/qt/speech/speech_module_voice.h"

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

class SilentEngineVoice : public ::testing::Test {
  protected:
    // Takes the voice's events until the stream has ended or the wait runs out.
    void HearUntilEnd(DWORD stream) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                SPEVENT event{};
                while (voice->GetEvent(&event)) {
                    heard.push_back({event.eEventId, event.ulStreamNum});
                }
                return !heard.empty() && heard.back() == Heard{SPEI_END_INPUT_STREAM, stream};
            },
            30000));
    }

    SpeechHost host{nullptr};
    std::unique_ptr<SpeechVoice> voice{MakeSpeechModuleVoice(
        std::make_unique<QTextToSpeech>(QStringLiteral("lumera-no-such-engine")), &host, 50)};
    std::vector<Heard> heard;
};

TEST_F(SilentEngineVoice, AnOverdueSentenceIsTakenAsEndedAndTheNextIsSpoken) {
    DWORD first = 0;
    DWORD second = 0;
    ASSERT_TRUE(voice->Speak(u"One.", SPF_ASYNC, &first));
    ASSERT_TRUE(voice->Speak(u"Two.", SPF_ASYNC, &second));
    HearUntilEnd(second);
    const std::vector<Heard> expected = {
        {SPEI_START_INPUT_STREAM, first}, {SPEI_SENTENCE_BOUNDARY, first},
        {SPEI_END_INPUT_STREAM, first},   {SPEI_START_INPUT_STREAM, second},
        {SPEI_SENTENCE_BOUNDARY, second}, {SPEI_END_INPUT_STREAM, second},
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(SilentEngineVoice, AStopWaitsForTheSilencedSentenceOnlyUntilItIsOverdue) {
    DWORD stopped = 0;
    ASSERT_TRUE(voice->Speak(u"One.", SPF_ASYNC, &stopped));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        SPEVENT event{};
        return voice->GetEvent(&event) && event.eEventId == SPEI_SENTENCE_BOUNDARY;
    }));
    voice->Pause();
    voice->Stop();
    DWORD next = 0;
    ASSERT_TRUE(voice->Speak(u"Two.", SPF_ASYNC, &next));
    HearUntilEnd(next);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), (Heard{SPEI_START_INPUT_STREAM, next}))
        << "nothing of the stopped one";
    EXPECT_EQ(heard.back(), (Heard{SPEI_END_INPUT_STREAM, next}));
}

} // namespace
