// What the services hear while the real game is played.

#include "G.h"
#include "kestrix/Kestrix.h"
#include "kestrix/hashing/SHA1.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Http.h"
#include "tests/bots/BotPlayer.h"
#include "tests/game/analytics/Services.h"
#include "tests/support/ArcadeShortcuts.h"
#include "tests/support/ScriptedDetector.h"

namespace vorlax {
namespace {

using namespace testing;
using kestrix::Labels;

// Wide and small, so the application starts in landscape; the wire test expects "landscape" among
// the labels it sends.
const TestOptions kSmallStage = {.width = 480, .height = 320, .dpi = 163};

/// "gameplay", or "gameplay: gameplay-result/gameplay-win" for a user action, then any labels of a game.
std::string describe(Labels labels) {
    // Cuts the fixed prefix and the ".page" ending off the name: in "nuvo.vorlax.home.page" the
    // prefix is 12 characters and ".page" begins at 16, so 4 characters remain, "home". A name
    // shorter than the prefix would make substr throw.
    constexpr std::string_view kPrefix = "nuvo.vorlax.";
    const std::string& page = labels["name"];
    std::string text = page.substr(kPrefix.size(), page.rfind(".page") - kPrefix.size());
    // A view and a user action share a page name, so the action's type and name are what tell them
    // apart in the expected lists.
    if (labels["kestrix_event"] == "userAct")
        text += concat(": ", labels["action_type"], "/", labels["action_name"]);
    // The mode label stands for all three: where it is present, the level and game labels are read
    // without a check of their own.
    if (labels.contains("vorlax_mode"))
        text += concat(" [", labels["vorlax_mode"], ", ", labels["vorlax_level"], ", ", labels["vorlax_game"],
                       "]");
    return text;
}

class AnalyticsOfTheGame : public Test {
protected:
    // By the time this body runs, the services listen and the application exists, as both are
    // members. Each test therefore starts with a foreground beacon and the home view already sent.
    AnalyticsOfTheGame() {
        // Or the greeting would cover the buttons.
        G::seenMenu = true;
        app.finishLoading();
        app.frames();
    }

    /// The views and user actions in order, once it is known that both services heard the same.
    std::vector<std::string> story() {
        app.frames();
        std::vector<std::string> measured, monitored;
        for (const Labels& beacon : services.beacons()) {
            // Beacons without this label, such as the foreground one that comes before the home
            // view, have no counterpart at the monitoring service and would spoil the comparison.
            if (beacon.contains("kestrix_event")) measured.push_back(describe(beacon));
        }
        for (const auto& event : services.events()) {
            Labels labels = event["l"];
            const auto& data = event["data"];
            // The monitoring service gets the page name and the action inside "data" and not among
            // the labels. Putting them back under the names the beacons use lets describe() serve
            // both sides. A view has no "uat" or "uan", hence the empty defaults.
            labels.insert({{"name", data["cn"]},
                           {"action_type", data.value("uat", "")},
                           {"action_name", data.value("uan", "")}});
            monitored.push_back(describe(labels));
        }
        // Only the content is compared here, since monitoring events of one frame may arrive in
        // any order. The order that tests check comes from the beacons, which is why the measured
        // list is returned.
        EXPECT_THAT(monitored, UnorderedElementsAreArray(measured));
        return measured;
    }

    // Presses a button once its text shows, then waits for the screen it leads to. A failed ASSERT
    // leaves only this helper: the test is marked as failed but carries on with its next line.
    void choose(std::string_view button, std::string_view nextScreen) {
        ASSERT_TRUE(app.untilText(button));
        app.wait(2);
        app.tapText(button);
        ASSERT_TRUE(app.until(nextScreen));
    }

    // Both services are told the hash and not the stored id itself. The file is read at each call,
    // so the application must have written it first.
    static std::string deviceId() { return kestrix::SHA1::hash(readFile(storagePath("device-id"))); }

    // Members are built in this order and destroyed in reverse: the settings must lead to the
    // local servers before the application is built, and the servers must outlive it.
    kestrix::Services services;
    TestApp app{kSmallStage};
};

TEST_F(AnalyticsOfTheGame, TheHomePageViewOnTheWire) {
    // The same home view sits at index 0 here and at index 1 among the beacons, because the
    // foreground beacon goes to the measurement service alone.
    const LoopbackServer::Request post = services.ingest.requests().at(0);
    const Labels beacon = services.beacons().at(1);
    // The start time of the run links the two services: it is a label of the beacon, and in the
    // monitoring event it follows the device id and a hyphen to form "sid".
    const std::string& started = beacon.at("tag_run");
    EXPECT_NEAR(toNumber(started), app.options.epochMs, 100);
    EXPECT_NEAR(toNumber(beacon.at("tag_time")), Clock::epochMs(), 100);

    EXPECT_EQ(concat(post.method, " ", post.target, " ", post.contentType), "POST / application/json");
    // Compared as text, so the order of the keys and the lack of spaces are checked along with the
    // values. The device id and both times differ from run to run and are taken from the file and
    // the beacon.
    EXPECT_EQ(
        post.body,
        concat(R"({"events":[{"cv":"1.0.0","data":{"cn":"nuvo.vorlax.home.page","trace":"nuvo-vorlax"},)",
               R"("id":"PL","id2":")", deviceId(),
               R"(","l":{"kestrix_event":"view","qel_st_or":"landscape","qel_st_sr":"0"},)",
               R"("p":"nuvo-vorlax","sid":")", deviceId(), "-", started, R"(","ts":")", beacon.at("tag_time"),
               R"("}]})"));

    const LoopbackServer::Request get = services.measurement.requests().at(1);
    EXPECT_EQ(concat(get.method, " ", get.path), "GET /p2");
    EXPECT_THAT(beacon, IsSupersetOf(Labels{{"ns_site", "qel"},
                                            {"app_name", "nuvo-vorlax"},
                                            {"app_type", "mobile-app"},
                                            {"name", "nuvo.vorlax.home.page"},
                                            {"ortiv_visitor_id", deviceId()},
                                            {"ml_name", "kestrix_cpp"},
                                            {"ml_version", "3.0.0"},
                                            {"trace", "nuvo-vorlax"},
                                            {"tag_event", "view"},
                                            {"tag_customer", "12345678"}}));
}

TEST_F(AnalyticsOfTheGame, BackgroundAndForegroundAlternate) {
    // A repeated state is ignored. The game is already in the foreground, so the first ACTIVATE
    // adds nothing; of the other five, the second DEACTIVATE and the third ACTIVATE are repeats,
    // which leaves background, foreground, background after the two beacons from the constructor.
    for (const auto event : {Runtime::ACTIVATE, Runtime::DEACTIVATE, Runtime::DEACTIVATE, Runtime::ACTIVATE,
                             Runtime::ACTIVATE, Runtime::DEACTIVATE})
        app.runtime().dispatchEventWith(event);
    app.frames();
    EXPECT_THAT(services.beaconValues("tag_event"),
                ElementsAre("foreground", "view", "background", "foreground", "background"));
    EXPECT_EQ(services.beacons().front().at("name"), "nuvo.vorlax.launch.page");
    EXPECT_EQ(services.events().size(), 1U);
}

TEST_F(AnalyticsOfTheGame, LostEventsAreCountedUntilOneGetsThrough) {
    std::vector<std::string> counts;
    // Each event carries the number lost before it. The first has none to report and is refused
    // with 500, the second says 1 and is refused with 404, the third says 2 and gets through,
    // which clears the count for the fourth. The server records a request whatever status it
    // answers, so refused events can be read too.
    for (const int status : {500, 404, 200, 200}) {
        services.ingestStatus = status;
        Kestrix::track(Kestrix::HELP);
        app.frames();
        counts.push_back(services.events().back()["data"].value("de", "none"));
    }
    EXPECT_THAT(counts, ElementsAre("none", "1", "2", "none"));
}

TEST_F(AnalyticsOfTheGame, AnArcadeGameWonThenReplayedAndLeft) {
    BotPlayer bots;
    choose("Levels of Vorlax", "Arcade_WorldCarousel");
    openArcadeGame(app, 1, 1);
    ASSERT_TRUE(app.untilText("Replay", 90));
    // With the bots off nobody plays the replayed game, and it ends in a pause and not in a second
    // win. The bots can still tell whether a game is running.
    bots.setEnabled(false);
    choose("Replay", "GameStarterState");
    ASSERT_TRUE(app.until([&] { return bots.runningGame(); }));
    app.wait(2);
    app.tapNamed("PAUSE_BTN");

    const std::string game = " [play-without-tv, 1, ror evududa]";
    EXPECT_THAT(story(), ElementsAre("home", "home: mode-selection/play-without-tv", "play_without_tv",
                                     "gameplay" + game, "gameplay: gameplay-result/gameplay-win" + game,
                                     "gameplay: retry-or-continue/won-retry" + game, "gameplay" + game,
                                     "gameplay: gameplay-pause/gameplay-paused" + game));
}

TEST_F(AnalyticsOfTheGame, AnEpisodeWithOneLevelLostAndTheNextJoinedLate) {
    constexpr int kContent = 17;
    ScriptedDetector tv;
    // Lets the show play on until the given number of seconds after a segment begins, or before it
    // if the offset is negative. The wait is the distance from the current show time, so the
    // target must lie ahead.
    const auto runTo = [&](const char* segment, int level, double offset) {
        app.wait(ScriptedDetector::beginOf(kContent, segment, level) + offset - tv.time());
    };
    choose("Play with Show", "PlaySync_Main");
    tv.play(kContent, ScriptedDetector::beginOf(kContent, "flying", 1) - 10);
    runTo("gameEnd", 1, 8);
    // Jumps over the rest of the segments to 20 seconds before the second game; runTo() then lets
    // 10 of them pass and stops 10 seconds short of its start, which gives the game time to find
    // its place again.
    tv.seek(ScriptedDetector::beginOf(kContent, "gameStart", 2) - 20);
    runTo("gameStart", 2, -10);

    const std::string game = " [play-with-tv, 1, ror evududa]";
    EXPECT_THAT(story(), ElementsAre("home", "home: mode-selection/play-with-tv", "play_with_tv",
                                     "synced_pregame [play-with-tv, first_sync, first_sync]", "travelling",
                                     "docking", "reached", "level1_intro", "gameplay" + game, "gameplay",
                                     "gameplay: gameplay-result/gameplay-lose" + game,
                                     StartsWith("synced_midgame [play-with-tv, 2, ")));
}

TEST_F(AnalyticsOfTheGame, EachCheckCountsWhenItShowsAndTheChecksStartAgainAfterListening) {
    choose("Play with Show", "PlaySync_Main");
    // No detector is scripted here, so nothing is recognised and the checks appear. Five presses
    // finish a round, after which the screen must come back by itself within 19 seconds.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(app.until("PlaySync_Troubleshooting", 19));
        app.wait(1.5);
        for (int press = 0; press < 5; ++press) {
            app.tapText("Done");
            app.wait(0.5);
        }
    }
    std::vector<Matcher<std::string>> checks;
    // Ten steps with two entries each make 20: a view when the check shows, then the action when
    // it is confirmed. Step 1 comes again after step 5, as the second round starts over.
    for (const int step : {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}) {
        checks.push_back(concat("check_step", step));
        checks.push_back(EndsWith(concat(": check-confirm/step", step, "-done")));
    }
    std::vector<std::string> told = story();
    // The first three entries are home, the choice of mode and its page. The size is asserted
    // before they are skipped, as begin() + 3 needs at least that many.
    ASSERT_EQ(told.size(), 3 + checks.size());
    EXPECT_THAT(std::vector(told.begin() + 3, told.end()), ElementsAreArray(checks));
}

TEST_F(AnalyticsOfTheGame, TheFinalReportsItsRecordsWorldAndNoResult) {
    constexpr int kContent = 17;
    ScriptedDetector tv;
    choose("Play with Show", "PlaySync_Main");
    tv.play(kContent, ScriptedDetector::beginOf(kContent, "arrived", 7) - 5);
    ASSERT_TRUE(app.until("PlaySync_Playing", 70));
    ASSERT_TRUE(app.until("PlaySync_End", 150));

    // The show calls this level 7, as "level7_intro" tells, but the game's label says 6. No
    // gameplay-result action follows, unlike in an ordinary level.
    const std::string game = " [play-with-tv, 6, the final level]";
    EXPECT_THAT(story(), ElementsAre("home", "home: mode-selection/play-with-tv", "play_with_tv",
                                     "synced_pregame [play-with-tv, first_sync, first_sync]", "docking",
                                     "reached", "level7_intro", "gameplay" + game, "gameplay"));
}

TEST(AnalyticsUnconfigured, ConnectsToNothingAndKeepsNothing) {
    // The test only means something in a build whose three settings lead nowhere; otherwise it is
    // skipped and names the setting.
    for (const char* setting : {"VORLAX_SWITCH_URL", "VORLAX_BEACON_URL", "VORLAX_INGEST_URL"}) {
        if (!leadsNowhere(deploymentSetting(setting))) GTEST_SKIP() << "this build has a " << setting;
    }
    // Anything that did go out would go through the proxy.
    LoopbackServer proxy;
    const ScopedEnv httpProxy("http_proxy", proxy.url()), noProxy("no_proxy", "");
    TestApp app(kSmallStage);
    // Tracks before loading has finished, then loses focus, waits and restarts, so that events
    // would have several occasions to be sent or stored.
    Kestrix::track(Kestrix::HOME);
    app.finishLoading();
    app.setFocus(false);
    app.wait(2);
    app.restart();
    EXPECT_THAT(proxy.requests(), IsEmpty());
    EXPECT_FALSE(pathExists(storagePath("beacons")));

    // The counterpart of the empty list above: an ordinary request does reach the proxy, which
    // shows that the silence was not due to the proxy being bypassed.
    sendHttp({.url = "http://127.0.0.2:9/"}, &app.runtime(), [](const auto&) {});
    app.frames();
    EXPECT_EQ(proxy.requests().size(), 1U);
}

}  // namespace
}  // namespace vorlax
