/*
 * Plays a memory game of lit pads and checks which pads it lights, when it accepts taps and how a
 * stage grows. The fixture starts a trial with two entries in the sequence and a click delay of
 * 0.5 s, then takes the pad to tap from the front of the current sequence. Durations are counted
 * in frames until the game is touchable again, so they are simulated seconds.
 */
#include <gtest/gtest.h>

#include "pellor/orbek/game44/Game44Lights.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

class Game44 : public testing::Test {
protected:
    Game44() { trial.begin(); }

    double secondsUntilInput() {
        const auto from = Clock::frame();
        app.until([&] { return game.touchable(); });
        return static_cast<double>(Clock::frame() - from) * kFrameSeconds;
    }
    void tapRight() { app.tap(*game.pads()[game.currentSequence().front()]); }
    // The modulo wraps the last pad to the first, as in (3 + 1) % 4 = 0, so the tapped pad differs
    // from the one asked for.
    void tapWrong() { app.tap(*game.pads()[(game.currentSequence().front() + 1) % 4]); }

    // The order of these members matters: the trial is built on the app, and the game reference is
    // taken from the trial.
    TestApp app;
    GameTrial trial{app, "Game44Lights", {{"sequence_starting_length", 2}, {"click_delay", 0.5}}};
    Game44Lights& game = trial.game<Game44Lights>();
};

TEST_F(Game44, InputIsLockedDuringPlaybackAndAfterEachTap) {
    // This tap falls into the playback and must not take an entry off the sequence, which still
    // holds two.
    tapRight();
    EXPECT_EQ(game.currentSequence().size(), 2u);
    EXPECT_NEAR(secondsUntilInput(), 2, 0.1);
    tapRight();
    // The right tap just before started the 0.5 s lock, so this miss is ignored: one entry is
    // left, and no stage restarts.
    tapWrong();
    EXPECT_EQ(game.currentSequence().size(), 1u);
    EXPECT_NEAR(secondsUntilInput(), 0.5, 0.1);
}

TEST_F(Game44, AMissRepeatsTheStageAndAWinMakesItLongerAndFaster) {
    secondsUntilInput();
    tapWrong();
    EXPECT_NEAR(secondsUntilInput(), 3 + 2 * 1.0, 0.1);
    tapRight();
    secondsUntilInput();
    tapRight();
    // A won stage adds an entry and shortens each light: 1.3 + 3 * 0.9 = 4 s, against 3 + 2 * 1.0
    // = 5 s after the miss.
    EXPECT_NEAR(secondsUntilInput(), 1.3 + 3 * 0.9, 0.1);
    EXPECT_EQ(game.currentSequence().size(), 3u);
    EXPECT_EQ(std::ranges::count(app.findAll<Obj44Light>(), 1.0, &Obj44Light::alpha), 1);
}

TEST_F(Game44, ThePlaybackLightsThePadsThatAreAskedFor) {
    app.wait(0.3);
    // Loops over a copy, because the game may change its own sequence while the waits below run
    // frames.
    for (const int id : std::deque(game.currentSequence())) {
        app.wait(1);
        for (const auto& pad : game.pads()) {
            const bool isLit =
                std::ranges::any_of(pad->children(), [](auto& light) { return light->alpha > 0.5; });
            EXPECT_EQ(isLit, pad->id() == id);
        }
    }
}

TEST(Game44Wedges, OnlyFourSixOrEightWedgesCanBeAskedFor) {
    const std::pair<GameSettings, std::size_t> cases[] = {{{}, 4},
                                                          {{{"target_score", 5}}, 6},
                                                          {{{"target_score", 4.9}}, 4},
                                                          {{{"target_score", 8}}, 8},
                                                          {{{"target_score", 7}}, 6}};
    for (const auto& [settings, wedges] : cases) {
        TestApp app;
        GameTrial trial(app, "Game44Lights", settings);
        trial.begin();
        EXPECT_EQ(app.findAll<Obj44Light>().size(), wedges);
    }
}

TEST_F(Game44, AStoppedGameNeverLetsInputBackIn) {
    secondsUntilInput();
    tapRight();
    // Stopped while the lock after the tap is still pending; five seconds outlast its 0.5 s many
    // times over.
    game.stop();
    app.wait(5);
    EXPECT_FALSE(game.touchable());
}

}  // namespace
}  // namespace vorlax
