// The flite voice's timeline: each start and end announced once, when the samples heard reach
// it, and a pause's rewind writing again only what was not heard.
#include "platform/qt/speech/speech_module_timeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps just the kind and stream number of an event, so that whole lists can be compared at once.
struct Heard {
    WORD kind;
    DWORD stream;
    bool operator==(const Heard&) const = default;
};

// The count is a running total of samples heard, not an addition, and the list holds only what
// this call newly announces.
std::vector<Heard> HearUpTo(SpeechTimeline* timeline, std::int64_t heard) {
    std::vector<SPEVENT> events;
    timeline->Heard(heard, &events);
    std::vector<Heard> kinds;
    for (const SPEVENT& event : events) {
        kinds.push_back({event.eEventId, event.ulStreamNum});
    }
    return kinds;
}

// Ones, so that these samples differ from the zeros of a silence.
std::vector<std::int16_t> Samples(std::size_t count) {
    return std::vector<std::int16_t>(count, 1);
}

// Words of 100 samples, a silence of 50, words of none (flite made nothing of them), words of 30.
SpeechTimeline FourStreams() {
    // The streams end at 100, 150, 150 and 180 samples; the third begins and ends at the same
    // point.
    SpeechTimeline timeline;
    timeline.Append(1, true, 4, Samples(100));
    timeline.Append(2, false, 0, std::vector<std::int16_t>(50, 0));
    timeline.Append(3, true, 2, {});
    timeline.Append(4, true, 5, Samples(30));
    return timeline;
}

constexpr WORD Start = SPEI_START_INPUT_STREAM;
constexpr WORD Sentence = SPEI_SENTENCE_BOUNDARY;
constexpr WORD End = SPEI_END_INPUT_STREAM;

TEST(SpeechTimeline, StartsAndEndsFollowWhatIsHeard) {
    SpeechTimeline timeline = FourStreams();
    timeline.Wrote(180);
    // The steps share one timeline, so their order matters. A stream with samples starts once its
    // first one is heard: stream 4 at 151, not 150. Stream 3 has none, so reaching 150 both starts
    // and ends it. Stream 2, the silence, gives no sentence.
    const struct {
        std::int64_t heard;
        std::vector<Heard> events;
    } steps[] = {
        {0, {}}, // written is not heard: nothing has begun
        {1, {{Start, 1}, {Sentence, 1}}},
        {99, {}},
        {100, {{End, 1}}},
        {100, {}},
        {150, {{Start, 2}, {End, 2}, {Start, 3}, {Sentence, 3}, {End, 3}}},
        {151, {{Start, 4}, {Sentence, 4}}},
        {900, {{End, 4}}}, // no further than what was written
    };
    for (const auto& step : steps) {
        EXPECT_EQ(HearUpTo(&timeline, step.heard), step.events) << "heard " << step.heard;
    }
    EXPECT_FALSE(timeline.Unheard());
}

TEST(SpeechTimeline, NothingIsHeardBeyondWhatWasWritten) {
    SpeechTimeline timeline = FourStreams();
    timeline.Wrote(60);
    // The 150 is cut to the 60 written, short of stream 1's end at 100. Of 180 samples, 120 remain
    // unwritten.
    EXPECT_EQ(HearUpTo(&timeline, 150), (std::vector<Heard>{{Start, 1}, {Sentence, 1}}));
    EXPECT_EQ(timeline.Unwritten(), 120);
}

TEST(SpeechTimeline, ChunksStayWithinOneStream) {
    SpeechTimeline timeline = FourStreams();
    // The 320 is only an upper limit. Asking for a chunk does not move the position; Wrote does.
    EXPECT_EQ(timeline.NextChunk(320).size(), 100U);
    timeline.Wrote(90);
    EXPECT_EQ(timeline.NextChunk(320).size(), 10U);
    timeline.Wrote(10);
    EXPECT_EQ(timeline.NextChunk(320), std::vector<std::int16_t>(50, 0));
    timeline.Wrote(50);
    EXPECT_EQ(timeline.NextChunk(320).size(), 30U) << "the stream of no samples is passed over";
    timeline.Wrote(30);
    EXPECT_TRUE(timeline.NextChunk(320).empty());
}

TEST(SpeechTimeline, APauseWritesAgainWhatWasNotHeard) {
    SpeechTimeline timeline = FourStreams();
    // Writing stands 20 samples into the silence and hearing 10. Rewinding to 110 leaves 180 - 110
    // = 70 unwritten, 40 of them silence.
    timeline.Wrote(120);
    HearUpTo(&timeline, 110);
    timeline.RewindTo(110);
    EXPECT_EQ(timeline.Written(), 110);
    EXPECT_EQ(timeline.Unwritten(), 70);
    EXPECT_EQ(timeline.NextChunk(320).size(), 40U) << "the rest of the silence";
    EXPECT_EQ(HearUpTo(&timeline, 111), (std::vector<Heard>{})) << "nothing is announced twice";

    // Stream 1 ended at 100, so the rewind stops there.
    timeline.RewindTo(0);
    EXPECT_EQ(timeline.Written(), 100) << "never back into a stream already ended";
}

TEST(SpeechTimeline, AfterAClearTheNextStreamsFollowOnTheSameCount) {
    SpeechTimeline timeline = FourStreams();
    timeline.Wrote(40);
    HearUpTo(&timeline, 20);
    timeline.Clear();
    EXPECT_FALSE(timeline.Unheard());
    EXPECT_EQ(timeline.Unwritten(), 0);
    EXPECT_TRUE(timeline.NextChunk(320).empty());

    timeline.Append(5, true, 3, Samples(10));
    timeline.Wrote(10);
    // The total is asked for, not assumed to be 10, as samples were written before the clear.
    // Stream 1 had started but its end is never announced.
    EXPECT_EQ(HearUpTo(&timeline, timeline.Written()),
              (std::vector<Heard>{{Start, 5}, {Sentence, 5}, {End, 5}}));
}

} // namespace
