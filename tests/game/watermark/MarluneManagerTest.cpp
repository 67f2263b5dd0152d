/*
 * Plays scripted programmes to MarluneManager and checks which segment events it sends out, which
 * calls reach the detector and what state is left after a kill or an error. The fixture starts the
 * manager on an empty stage and records the events as text such as "GAME_START 1". Further tests
 * read the shipped timelines directly, hear a marked recording through the real detector, and run
 * where there is no microphone or no support for detection.
 */
#include "watermarking/MarluneManager.h"

#include <gmock/gmock.h>

#include "managers/EpisodeManager.h"
#include "managers/OrbekManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Wav.h"
#include "tests/support/ScriptedDetector.h"
#include "tests/support/TestApp.h"
#include "tools/mark/Commands.h"

namespace vorlax {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SyncManager : public testing::Test {
protected:
    SyncManager() {
        app.emptyStage();
        MarluneManager::init();
        MarluneManager::start();
        // The dispatcher is asked for after init() and start(). Listening by name, type by type,
        // means that an event missing from this list would leave no trace in segments.
        for (const char* type : {"INTRO", "FLYING", "DOCKING", "ARRIVED", "INSTRUCTIONS", "GAME_START",
                                 "GAME_END", "HERCULEAN"}) {
            MarluneManager::dataEventDispatcher().addEventListener<SyncManagerEvent>(
                type, &app.runtime(),
                [this](SyncManagerEvent& event) { segments.push_back(concat(event.type, " ", event.id)); });
        }
    }

    // Members are destroyed in reverse order, so the application outlives the scripted television
    // and the recorded segments.
    TestApp app;
    ScriptedDetector tv;
    std::vector<std::string> segments;
};

TEST_F(SyncManager, FollowsAnEpisodeFromStartToKill) {
    // The fixture has started the manager already. The expected calls hold a single
    // Mlw_startDetection, so a second start must not begin detection again.
    MarluneManager::start();
    MarluneManager::reset();
    tv.play(16, 226);
    // From 226 the programme runs to 466 seconds, well past the first game's start at 363, so
    // level 1 is seen through to its last segment.
    app.wait(240);
    EXPECT_THAT(segments, ElementsAre("INTRO 1", "FLYING 1", "DOCKING 1", "ARRIVED 1", "INSTRUCTIONS 1",
                                      "GAME_START 1", "GAME_END 1", "HERCULEAN 1"));
    EXPECT_EQ(MarluneManager::slideID(), 16);
    EXPECT_EQ(MarluneManager::state(), "HERCULEAN");

    MarluneManager::kill();
    EXPECT_THAT(tv.calls(),
                ElementsAre("Misc_initSoundManager()", "Mlw_startDetection(7, 42)", "Mlw_reset()",
                            "Mlw_setEnvironmentPaths(true, watermarkFiles, slide.xml)",
                            StartsWith("Mlw_setXmlData(<xml><div"), "Mlw_loadXmlData()",
                            "Mlw_reloadDataForNewContent()", "Mlw_reset()", "Mlw_stopDetection()"));
    EXPECT_FALSE(tv.isListening() || MarluneManager::isStarted() || MarluneManager::watermark());
    EXPECT_EQ(MarluneManager::slideID(), 0);
}

TEST_F(SyncManager, ACountdownShowsEverySecond) {
    // The game starts at 363 seconds, so the countdown is set up with about 5.5 seconds to go. The
    // wait of 7 seconds then runs beyond the start, which shows that no zero is reported.
    tv.play(16, 357.3);
    app.wait(0.2);
    std::vector<double> shown;
    MarluneManager::watermark()->countDownTo("gameStart", 1, &app.runtime(),
                                             [&](const CountdownReport& report) {
                                                 // A figure that is reported again straight after
                                                 // itself is kept once, so the test checks the order
                                                 // of the seconds and not how often each is sent.
                                                 if (shown.empty() || shown.back() != report.secondsLeft)
                                                     shown.push_back(report.secondsLeft);
                                             });
    app.wait(7);
    EXPECT_THAT(shown, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(SyncManager, AnotherProgrammeBringsItsOwnTimeline) {
    // One paragraph carries two kinds, so it yields two events, with FLYING first although docking
    // is written first. The level "two" is no number and comes out as 0, and an end that lies
    // before the begin does not hold the events back.
    writeFile(storagePath("watermarkFiles/40.xml"),
              R"(<xml><p docking="two" flying="2" begin="00:00:02" end="00:00:01"/></xml>)");
    tv.play(21, ScriptedDetector::beginOf(21, "gameStart", 7));
    app.wait(1);
    tv.play(40);
    app.wait(3);
    EXPECT_THAT(segments, ElementsAre("GAME_START 7", "FLYING 2", "DOCKING 0"));
}

TEST_F(SyncManager, AMissingTimelineLeadsBackToTheMainMenu) {
    // Turned off first, so that finding it on again proves that the way back to the menu set it.
    OrbekManager::autoSpin = false;
    tv.play(99);
    app.wait(0.5);
    EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("99.xml")));
    EXPECT_TRUE(OrbekManager::autoSpin);
    EXPECT_EQ(app.screen(), "MainMenu");
    EXPECT_FALSE(tv.isListening());
}

TEST_F(SyncManager, EveryEpisodeHasARegularTimelineWithRoomForItsGames) {
    const char* const kLevel[] = {"flying",    "docking", "arrived",  "instructions",
                                  "gameStart", "gameEnd", "herculean"};
    // Reveal, shuffle, guess and banner, after the final delay.
    constexpr double kTicketGameSeconds = 9 + 5.5 + 10 + 8;
    for (int id = 16; id <= 35; ++id) {
        SCOPED_TRACE(id);
        const Slide slide(readFile(applicationPath(concat("watermarkFiles/", id, ".xml"))));
        const auto time = [&](int index, const char* edge) {
            return MarluneWatermark::convertStrTime(slide.segmentAt(index).attribute(edge).value());
        };
        // One intro and 47 level segments: six levels of seven kinds make 42, and the seventh
        // level stops after its first five, so the last segment is a gameStart.
        ASSERT_EQ(slide.segments().size(), 48u);
        for (int i = 1; i < 48; ++i) {
            const std::string_view kind = kLevel[(i - 1) % 7];
            // With i = 8 the kind is kLevel[0], flying, and the level is 7 / 7 + 1 = 2. Passing
            // data() as a C string works because these views cover whole string literals.
            EXPECT_EQ(slide.segmentAt(i).attribute(kind.data()).as_int(), (i - 1) / 7 + 1);
            // Segments follow one another with exactly one second between an end and the next
            // begin.
            EXPECT_EQ(time(i, "begin"), time(i - 1, "end") + 1);
            EXPECT_GE(time(i, "end") - time(i, "begin"), kind == "instructions" ? 32 : 6);
        }
        // The last segment must hold the whole closing game: the four parts add up to 32.5
        // seconds, so it has to last longer than the episode's final delay plus 33.5.
        EXPECT_GT(time(47, "end") - time(47, "begin"),
                  EpisodeManager::getEpisodeBySlideID(id)->finalDelay + kTicketGameSeconds + 1);
    }
}

TEST(SyncManagerWithTheRealDetector, StartsAGameOnTimeFromSoundAlone) {
    const TemporaryFolder folder;
    std::vector<float> hiss(3 * 48000);
    // Noise between -0.1 and 0.1 gives the mark some sound to be embedded in.
    for (float& sample : hiss) sample = static_cast<float>(std::rand() % 2001 - 1000) / 10000;
    WavWriter plain(folder / "plain.wav", {}, std::ssize(hiss));
    plain.write({hiss});
    plain.commit();
    // The marked sound begins at programme time 359, four seconds before the first game starts at
    // 363. That is where the 4 seconds expected below come from.
    mark::embed(VORLAX_APP_DIR, folder / "plain.wav", folder / "marked.wav", 16, 363 - 4);

    TestApp app({.mic = folder / "marked.wav"});
    app.emptyStage();
    MarluneManager::init();
    MarluneManager::start();
    const double start = Clock::seconds();
    ASSERT_TRUE(app.until([] { return MarluneManager::state() == "GAME_START"; }, 5));
    EXPECT_NEAR(Clock::seconds() - start, 4, 0.05);
}

TEST(SyncManagerWithTheRealDetector, SaysOnceThatThereIsNoMicrophone) {
    TestRuntime app;
    MarluneManager::init();
    MarluneManager::start(7, 42);
    // Both start() and reset() run without a microphone and a second passes, yet one error is
    // expected in total.
    MarluneManager::reset();
    app.wait(1);
    EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("microphone")));
}

TEST(SyncManagerOnADesktop, MakesNothing) {
    const TestRuntime app({.system = "Windows 8"});
    // After init() has refused, the other calls must still be harmless, because they are made here
    // without a watermark.
    EXPECT_FALSE(MarluneManager::init());
    MarluneManager::start(7, 42);
    MarluneManager::reset();
    MarluneManager::kill();
    EXPECT_FALSE(MarluneManager::watermark() || MarluneManager::isStarted());
}

}  // namespace
}  // namespace vorlax
