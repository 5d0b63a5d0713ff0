// Read Aloud through the main window, with a scripted voice in the engine's place: what is
// queued, the highlight and the view following the voice's events, pause and resume, every stop,
// the end of the article, no voice at all, and the choices of Speech Settings.
#include "main_window_fixture.h"
#include "platform/bars/menu.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/list_box.h"
#include "platform/speech/speech_voice.h"
#include "platform/windows/virtual_keys.h"
#include "shell/commands.h"
#include "shell/read_aloud.h"
#include "shell/settings.h"
#include "state/settings_store.h"
#include "view/rows.h"
#include "view/speech_script.h"

#include <deque>
#include <string>
#include <vector>

namespace {

// A voice that speaks nothing: it keeps what it was given, and the test plays its events.
class ScriptedVoice final : public SpeechVoice {
  public:
    // One queued item, either a text with a silence of 0 or an empty text with a pause in
    // milliseconds.
    struct Stream {
        std::u16string text; // empty for silence
        DWORD silence;
    };

    void SetNotifyWindowMessage(HWND window, UINT message) override {
        window_ = window;
        message_ = message;
    }
    // The number handed back is the item's position counted from 1, so stream 1 is streams[0].
    // Texts and silences share one numbering, and the flags are ignored.
    bool Speak(const WCHAR* text, DWORD, DWORD* number) override {
        streams.push_back({text, 0});
        *number = static_cast<DWORD>(streams.size());
        return true;
    }
    bool SpeakSilence(DWORD milliseconds, DWORD* number) override {
        streams.push_back({{}, milliseconds});
        *number = static_cast<DWORD>(streams.size());
        return true;
    }
    // Hands out the events in the order they were played, one a call, and returns false once none
    // is left.
    bool GetEvent(SPEVENT* event) override {
        if (events_.empty()) {
            return false;
        }
        *event = events_.front();
        events_.pop_front();
        return true;
    }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    // Drops events not yet fetched and counts the call, but keeps the streams. Numbers therefore
    // go on rising over several readings unless a test clears the list.
    void Stop() override {
        ++stops;
        events_.clear();
    }
    void SetRate(int percent) override { rate = percent; }
    int VoiceCount() override { return 2; }
    bool VoiceName(int index, WCHAR* name, int capacity) override {
        const std::u16string text = index == 0 ? u"kal" : u"slt";
        // Four characters are the three letters of either name and the ending null.
        std::copy_n(text.c_str(), std::min<int>(capacity, 4), name);
        return true;
    }
    bool SetVoice(int index) override {
        voice = index;
        return true;
    }
    int CurrentVoice() override { return voice >= 0 ? voice : 0; } // kal, the engine's own

    // The voice reaches a stream (numbered from 1) or its end, and tells the window.
    void Play(WORD kind, DWORD stream) {
        // The event has to be queued before the window is told, as the message itself carries
        // nothing. SendMessageW returns only after the window has handled it, so a test can check
        // the result at once.
        events_.push_back({kind, stream, 0, 0});
        SendMessageW(window_, message_, 0, 0);
    }
    void Start(DWORD stream) { Play(SPEI_START_INPUT_STREAM, stream); }
    void End(DWORD stream) { Play(SPEI_END_INPUT_STREAM, stream); }

    std::vector<Stream> streams;
    bool paused = false;
    int stops = 0;
    int rate = 0;
    // Stays -1 until SetVoice is called, which lets a test tell that no voice was chosen from the
    // choice of voice 0.
    int voice = -1;

  private:
    HWND window_ = nullptr;
    UINT message_ = 0;
    std::deque<SPEVENT> events_;
};

// The same style byte that ShowRegularArticle gives its lines.
constexpr BYTE Body = 0x81;
constexpr BYTE Rule = 0xC7;

// Adds the scripted voice to the main window fixture. The voice is a member, so it outlives the
// window that TearDown destroys.
class ReadAloudTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetSpeechVoiceForTest(true, &voice);
    }
    void TearDown() override {
        // The window goes first, while the scripted voice is still in place, because closing it
        // during a reading calls the voice's Stop.
        MainWindowTest::TearDown();
        SetSpeechVoiceForTest(false, nullptr);
    }

    // Two headings, two sentences, a rule, a part's opening, then enough paragraphs to scroll.
    void ShowArticle() {
        // The empty paragraph after the rule adds nothing to the queue: the test of the opening
        // expects the rule's pause to be followed directly by the first part.
        std::vector<Record> records = {
            {BookHeadingStyle, 0, "Book"},
            {PortionHeadingStyle, 0, "Portion"},
            {Body, 0, "One. Two."},
            {Rule, 0xC5, ""},
            {Body, 0, ""},
            {Body, 0, "First part (Book 1:1). Three."},
        };
        for (int i = 0; i < 60; ++i) {
            records.push_back({Body, 0, "Line " + std::to_string(i) + "."});
        }
        ASSERT_EQ(LayoutArticle(AppSettings.View, MakeArticle(records), true), 0);
        View().ScrollPos = 0;
        RepaintNow(window, PaintAfresh);
    }

    // The spoken range is a pair of offsets into the article's text, the end not included. Equal
    // offsets mean that nothing is lit and give an empty string.
    std::string Highlighted() {
        return std::string(View().Text + View().SpokenStart, View().Text + View().SpokenEnd);
    }
    std::string StreamText(std::size_t i) { return Narrow(voice.streams.at(i).text); }

    ScriptedVoice voice;
};

// Checks the queue first and then the highlight, playing the voice's events by stream number. A
// heading is spoken with a full stop added, "Book.", but the highlight covers only the text in the
// article, "Book".
TEST_F(ReadAloudTest, QueuesTheArticleAsItIsReadAndTheHighlightFollowsTheVoice) {
    OpenMainWindow();
    ShowArticle();
    EXPECT_EQ(Send(WM_COMMAND, CommandReadAloud), 0);
    // Stops the test here if the queue is too short, since the loop below indexes its first ten
    // items.
    ASSERT_GE(voice.streams.size(), 10u);
    const std::vector<std::string> opening = {
        "Book.", "", "Portion.", "", "One.", "Two.", "", "First part (Book 1:1).", "", "Three."};
    // Runs parallel to the texts above: each empty text has its pause here, and each spoken one
    // has 0.
    const std::vector<DWORD> silences = {0, HeadingPauseMs, 0, HeadingPauseMs, 0,
                                         0, RulePauseMs,    0, HeadingPauseMs, 0};
    for (std::size_t i = 0; i < opening.size(); ++i) {
        EXPECT_EQ(StreamText(i), opening[i]) << i;
        EXPECT_EQ(voice.streams[i].silence, silences[i]) << i;
    }
    EXPECT_EQ(StreamText(voice.streams.size() - 1), "Line 59.");

    EXPECT_EQ(View().SpokenStart, View().SpokenEnd) << "nothing is lit before the voice starts";
    voice.Start(1);
    EXPECT_EQ(Highlighted(), "Book");
    voice.End(1);
    voice.Start(2); // the heading's pause keeps it lit
    EXPECT_EQ(Highlighted(), "Book");
    // Streams 3 and 4 are skipped; the number in the event alone decides which sentence is lit.
    voice.Start(5);
    EXPECT_EQ(Highlighted(), "One.");
    voice.Start(6);
    EXPECT_EQ(Highlighted(), "Two.");
    voice.Start(7); // the rule's pause: nothing is lit
    EXPECT_EQ(View().SpokenStart, View().SpokenEnd);
    voice.Start(8);
    EXPECT_EQ(Highlighted(), "First part (Book 1:1).");
}

TEST_F(ReadAloudTest, StartsAtTheFirstSentenceBeginningInTheTopRow) {
    OpenMainWindow();
    ShowArticle();
    View().ScrollPos = 20;
    RepaintNow(window, PaintAfresh);
    // Taken before the command, in case the reading moves the view. Each of these paragraphs is a
    // single short sentence, so the row's text is the whole of the first stream.
    const std::string top = RowText(View(), *FindFirstRow(&View()).entry);
    Send(WM_COMMAND, CommandReadAloud);
    ASSERT_FALSE(voice.streams.empty());
    EXPECT_EQ(StreamText(0), top);
}

// The low window leaves many sentences off screen. The test goes to one far down, then to its
// neighbour, then to the last, to see the view turn, stay, and stop at its limit.
TEST_F(ReadAloudTest, TheViewTurnsToASentenceThatIsNotOnScreen) {
    OpenMainWindow(640, 300);
    ShowArticle();
    Send(WM_COMMAND, CommandReadAloud);
    const std::size_t last = voice.streams.size();
    voice.Start(static_cast<DWORD>(last - 20));
    // Stream numbers start at 1 and the list at 0, so the stream numbered last - 20 is found at
    // index last - 21.
    EXPECT_EQ(Highlighted(), StreamText(last - 21));
    const LineEntry* top = FindFirstRow(&View()).entry;
    EXPECT_EQ(top->Offset, View().SpokenStart) << "the spoken sentence's row is at the top";
    const WORD turnedTo = View().ScrollPos;
    EXPECT_GT(turnedTo, 0);
    voice.Start(static_cast<DWORD>(last - 19));
    EXPECT_EQ(View().ScrollPos, turnedTo) << "a sentence on screen leaves the view where it is";
    // The last sentence cannot be brought to the top row, because the view scrolls no further than
    // MaxScroll.
    voice.Start(static_cast<DWORD>(last));
    EXPECT_EQ(View().ScrollPos, View().MaxScroll) << "no further than the last screenful";
}

// The menu command, the key's command and Space all switch between pausing and resuming while a
// reading is on. Pausing is not stopping: the highlight stays and Stop is not called again.
TEST_F(ReadAloudTest, TheCommandAndSpacePauseAndResume) {
    OpenMainWindow();
    ShowArticle();
    Send(WM_COMMAND, CommandReadAloud);
    voice.Start(1);
    Send(WM_COMMAND, CommandReadAloudKey);
    EXPECT_TRUE(voice.paused);
    Send(WM_COMMAND, CommandReadAloud);
    EXPECT_FALSE(voice.paused);
    Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_TRUE(voice.paused);
    EXPECT_EQ(View().ScrollPos, 0) << "Space pauses instead of paging";
    Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_FALSE(voice.paused);
    EXPECT_EQ(Highlighted(), "Book");
    EXPECT_EQ(voice.stops, 1) << "only the start silenced the voice";
}

TEST_F(ReadAloudTest, EveryStopSilencesTheVoiceAndTakesTheHighlight) {
    OpenMainWindow();
    const struct {
        const char* cause;
        UINT message;
        WPARAM wParam;
    } stops[] = {
        {"Escape", WM_KEYDOWN, VK_ESCAPE},
        {"another article", WM_COMMAND, CommandNextArticle},
        {"a search", WM_COMMAND, CommandSearchAgain},
    };
    // The search needs something to look for, and this word occurs in the article.
    std::strcpy(AppSettings.SearchString, "Line");
    for (const auto& stop : stops) {
        ShowArticle();
        // The scripted voice keeps its streams over a stop, so the list is emptied to make this
        // reading's numbers start at 1 again; stream 5 is then "One." in every round.
        voice.streams.clear();
        Send(WM_COMMAND, CommandReadAloud);
        // Reset after the command, as starting a reading silences the voice once by itself.
        voice.stops = 0;
        voice.Start(5);
        const std::size_t queued = voice.streams.size();
        ASSERT_NE(View().SpokenStart, View().SpokenEnd) << stop.cause;
        Send(stop.message, stop.wParam);
        EXPECT_EQ(voice.stops, 1) << stop.cause;
        EXPECT_EQ(View().SpokenStart, View().SpokenEnd) << stop.cause;
        voice.Start(6); // a late word of the stopped reading changes nothing
        EXPECT_EQ(View().SpokenStart, View().SpokenEnd) << stop.cause;
        EXPECT_EQ(voice.streams.size(), queued) << stop.cause;
        Send(WM_KEYDOWN, VK_SPACE);
        EXPECT_FALSE(voice.paused) << stop.cause << ": Space pages again";
    }

    Send(WM_COMMAND, CommandReadAloud);
    voice.stops = 0;
    DestroyWindow(window);
    // Clearing the handle makes TearDown skip both its DestroyWindow and its message loop, so the
    // loop is run here instead, until GetMessageW reports the quit message.
    window = nullptr;
    EXPECT_EQ(voice.stops, 1) << "closing";
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
}

TEST_F(ReadAloudTest, TheArticlesEndIsTheReadingsEnd) {
    OpenMainWindow();
    ShowArticle();
    Send(WM_COMMAND, CommandReadAloud);
    const DWORD last = static_cast<DWORD>(voice.streams.size());
    voice.Start(last);
    EXPECT_EQ(Highlighted(), "Line 59.");
    // The end of any stream but the last leaves the reading going, and the highlight with it.
    voice.End(last - 1);
    EXPECT_EQ(Highlighted(), "Line 59.");
    voice.End(last);
    EXPECT_EQ(View().SpokenStart, View().SpokenEnd);
    // The one stop is from the start of the reading; reaching the end adds none.
    EXPECT_EQ(voice.stops, 1) << "nothing runs on into the next article";
    EXPECT_EQ(AppSettings.Lesson, 11);
    Send(WM_COMMAND, CommandReadAloud);
    EXPECT_FALSE(voice.paused) << "the command starts a new reading, not a resumption";
    // The list was not emptied, so a new reading shows as more streams after the old ones.
    EXPECT_GT(voice.streams.size(), last);
}

TEST_F(ReadAloudTest, WithoutAVoiceTheCommandsAreGreyedAndTheKeyTellsWhyOnce) {
    // Replaces the voice that SetUp installed with none, before the window and its menu are made.
    SetSpeechVoiceForTest(true, nullptr);
    OpenMainWindow();
    ShowArticle();
    for (WORD command : {CommandReadAloud, CommandSpeechSettings}) {
        // MFS_GRAYED is made of more than one bit, so the masked state is compared with the whole
        // value and not just with zero.
        EXPECT_EQ(GetMenuState(GetMenu(window), command, 0) & MFS_GRAYED, MFS_GRAYED) << command;
    }
    EXPECT_EQ(GetMenuState(GetMenu(window), CommandFullScreen, 0) & MFS_GRAYED, 0u);
    Send(WM_COMMAND, CommandReadAloudKey);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::u16string(boxes[0].text), u"Lumera cannot read aloud. No speech engine is "
                                             u"installed.");
    EXPECT_EQ(std::u16string(boxes[0].caption), u"Read Aloud");
    EXPECT_EQ(View().SpokenStart, View().SpokenEnd);
    Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_GT(View().ScrollPos, 0) << "Space pages as it always does";
}

TEST_F(ReadAloudTest, TheStoredVoiceAndSpeedReachTheVoice) {
    OpenMainWindow();
    ShowArticle();
    std::copy_n(u"slt", 4, AppSettings.SpeechVoice);
    AppSettings.SpeechRate = 150;
    Send(WM_COMMAND, CommandReadAloud);
    EXPECT_EQ(voice.voice, 1);
    EXPECT_EQ(voice.rate, 150);

    // Without this stop the next command would pause the running reading, and the changed settings
    // would not be taken up.
    StopReading(window);
    voice.voice = -1;
    std::copy_n(u"gone", 5, AppSettings.SpeechVoice);
    AppSettings.SpeechRate = 0;
    Send(WM_COMMAND, CommandReadAloud);
    // The reset to -1 above shows that SetVoice was not called at all for the unknown name; a rate
    // of 0 stands for no choice and becomes the normal speed.
    EXPECT_EQ(voice.voice, -1) << "a voice the engine does not have is ignored";
    EXPECT_EQ(voice.rate, SpeechNormalRate);
}

TEST_F(ReadAloudTest, SpeechSettingsChoosesAndStoresTheVoiceAndSpeed) {
    // The hook works the dialog while Send is still inside the command: it checks both lists,
    // picks the second voice and the last speed, and presses OK. It must be set before the command
    // and removed after it, or later dialogs would be answered too.
    SetDialogTestHook(
        [](HWND dialog, WORD, void*) {
            EXPECT_EQ(SendDlgItemMessageW(dialog, 1201, LB_GETCOUNT, 0, 0), 2);
            EXPECT_EQ(SendDlgItemMessageW(dialog, 1202, LB_GETCOUNT, 0, 0), 7);
            EXPECT_EQ(SendDlgItemMessageW(dialog, 1202, LB_GETCURSEL, 0, 0), 2) << "normal";
            SendDlgItemMessageW(dialog, 1201, LB_SETCURSEL, 1, 0);
            SendDlgItemMessageW(dialog, 1202, LB_SETCURSEL, 6, 0);
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        },
        nullptr);
    OpenMainWindow();
    Send(WM_COMMAND, CommandSpeechSettings);
    SetDialogTestHook(nullptr, nullptr);
    EXPECT_EQ(std::u16string(AppSettings.SpeechVoice), u"slt");
    EXPECT_EQ(AppSettings.SpeechRate, 200);
    EXPECT_EQ(voice.rate, 200);

    SaveSettings();
    // Both fields are emptied between saving and loading, so the values checked below can come
    // only from the store.
    AppSettings.SpeechRate = 0;
    AppSettings.SpeechVoice[0] = 0;
    LoadSettings();
    EXPECT_EQ(std::u16string(AppSettings.SpeechVoice), u"slt");
    EXPECT_EQ(AppSettings.SpeechRate, 200);
}

// With no voice chosen, the one the engine speaks with is marked; OK with it still marked leaves
// the choice unmade, so that the engine's own choice goes on reaching the reader.
TEST_F(ReadAloudTest, SpeechSettingsMarksTheEnginesVoiceWhenNoneIsChosen) {
    SetDialogTestHook(
        [](HWND dialog, WORD, void*) {
            // The scripted voice reports index 0 as current as long as no voice was set.
            EXPECT_EQ(SendDlgItemMessageW(dialog, 1201, LB_GETCURSEL, 0, 0), 0) << "kal";
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        },
        nullptr);
    OpenMainWindow();
    Send(WM_COMMAND, CommandSpeechSettings);
    SetDialogTestHook(nullptr, nullptr);
    EXPECT_EQ(AppSettings.SpeechVoice[0], 0);
}

// Rates from 50 to 200 are taken, both ends included; anything else loads as 0, no choice. The
// negative case matters because the field is unsigned: -100 forced into a WORD would be 65436.
TEST_F(ReadAloudTest, StoredValuesOutsideWhatTheDialogOffersAreIgnored) {
    const struct {
        LONG rate;
        WORD loaded;
    } cases[] = {{50, 50}, {200, 200}, {49, 0}, {201, 0}, {-100, 0}, {0, 0}};
    for (const auto& c : cases) {
        WriteSettingNumber(u"SpeechRate", c.rate);
        LoadSettings();
        EXPECT_EQ(AppSettings.SpeechRate, c.loaded) << c.rate;
    }
    // 64 characters and the ending null are more than the field takes. The name must be dropped
    // whole, not cut to fit, so the field stays empty.
    const std::u16string tooLong(64, u'x');
    WriteSettingText(u"SpeechVoice", tooLong.c_str());
    AppSettings.SpeechVoice[0] = 0;
    LoadSettings();
    EXPECT_EQ(AppSettings.SpeechVoice[0], 0);
}

} // namespace
