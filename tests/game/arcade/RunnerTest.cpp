/*
 * Checks how a running arcade game ends and which screen follows, whether the end comes from the
 * clock, a win, the pause button, another screen or a failed start. play() opens the first game on
 * Easy and waits until it runs, loseWith() ends such a game at once, and expectOneSwitchTo() then
 * judges the change of screen. The scores recorded in the shared difficulty show what each ending
 * kept.
 */
#include "stavel/managers/display/SpritesheetManager.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

class RunnerTest : public ArcadeTest {
protected:
    AbstractGame& play() {
        openArcadeGame(app, 1, GameDO::kEasy);
        return untilPlaying();
    }

    /// Ends a game as lost, with a score of its own.
    void loseWith(int score) {
        AbstractGame& running = play();
        // The score is set before timeUp(), because that call ends the game with whatever score it
        // has then.
        running.setScore(score);
        running.timeUp();
    }

    /// Fails unless the runner gives way to that screen, and to no other after it.
    void expectOneSwitchTo(std::string_view screen) {
        // The Ref keeps the old screen alive after the switch, so that it can still be asked
        // whether it was purged. The next screen is held likewise: a second switch within the two
        // seconds would purge it, even one to a screen of the same name.
        const Ref<StateGpu> runner = StateManagerGpu::currentState();
        ASSERT_TRUE(app.until([&] { return runner->isPurged(); }, 1.1));
        const Ref<StateGpu> next = StateManagerGpu::currentState();
        app.wait(2);
        EXPECT_FALSE(next->isPurged());
        EXPECT_EQ(app.screen(), screen);
    }

    Ref<GameDO> easy = game(1, GameDO::kEasy);
};

TEST_F(RunnerTest, TheClockEndsAGameThatNobodyPlays) {
    play();
    EXPECT_FALSE(SpritesheetManager::isLoaded("game11"));
    EXPECT_TRUE(isPlaying(GameAudio::GameMusic1));
    const double start = Clock::seconds();
    ASSERT_TRUE(app.until([this] { return !runningGame(); }, 61));
    EXPECT_NEAR(Clock::seconds() - start, 60, 2 * kFrameSeconds);

    ASSERT_TRUE(app.until("GameResults", 1.1));
    EXPECT_TRUE(isPlaying(GameAudio::LoseSting));
    EXPECT_FALSE(app.findNamed("PAUSE_BTN"));
    untilButtons();
    EXPECT_TRUE(app.hasText("Your Score : 0"));
    EXPECT_THAT(SoundManager::playingSounds(),
                testing::ElementsAre(GameAudio::getAudioURL(GameAudio::ResultMusic2)));
}

TEST_F(RunnerTest, AWinScoresTheTimeLeftOrItsOwnScoreButNeverNothing) {
    BotPlayer bot;
    play();
    ASSERT_TRUE(app.until("GameResults", 61));
    // Each second left is worth 100 points, so a win after 20 seconds records (60 - 20) * 100 =
    // 4000. The tolerance of 4 points is 0.04 seconds.
    EXPECT_NEAR(easy->prevScore(), (60 - bot.lastGame()->seconds) * 100, 4);
    EXPECT_TRUE(isPlaying(GameAudio::WinSting));

    // The bot still wins these two games. A score that the game set itself replaces the one for
    // time, and a score of 0 is recorded as 10.
    for (const auto& [own, recorded] : {std::pair{1234, 1234}, {0, 10}}) {
        play().setScore(own);
        ASSERT_TRUE(app.until("GameResults", 61));
        EXPECT_EQ(easy->prevScore(), recorded);
    }
}

TEST_F(RunnerTest, TheResultsLightTheStarsOfThisPlayOneByOne) {
    // The better score from before must not show: the results light the stars of the 2500 just
    // played, not those of the 5000.
    GameManager::submitGameScore(easy, 5000);
    loseWith(2500);
    ASSERT_TRUE(app.until("GameResults"));
    app.wait(0.9);
    // No star is lit after 0.9 seconds, then one after 1.4 and two after 1.9. The repeated 2
    // checks at 2.4 seconds that no third one follows.
    for (const int lit : {0, 1, 2, 2}) {
        EXPECT_EQ(lightsOn(tileOf(1, GameDO::kEasy)), lit);
        app.wait(0.5);
    }
}

TEST_F(RunnerTest, PauseRecordsNothing) {
    // Held by a Ref, so that the game can still be asked about its disposal once the runner has
    // let go of it.
    const Ref<AbstractGame> running = &play();
    app.wait(1);
    app.tapNamed("PAUSE_BTN");
    EXPECT_TRUE(running->isDisposed());
    // A second tap on the same button must not start a second change of screen.
    app.tapNamed("PAUSE_BTN");
    expectOneSwitchTo("Arcade_WorldState");
    EXPECT_EQ(easy->highScore(), GameDO::kNoScore);
    EXPECT_FALSE(isPlaying(GameAudio::GameMusic1));
}

TEST_F(RunnerTest, PauseWhileLoadingBuildsNoGame) {
    BotPlayer bot;
    openArcadeGame(app, 1, GameDO::kEasy);
    app.tapNamed("PAUSE_BTN");
    // The wait is expected to run out: in these two seconds the bot must not see a game at all.
    EXPECT_FALSE(app.until([&] { return bot.runningGame() != nullptr; }, 2));
    EXPECT_EQ(app.screen(), "Arcade_WorldState");
    for (const char* sheet : {"world1", "game11", "bugsAll"})
        EXPECT_FALSE(SpritesheetManager::isLoaded(sheet)) << sheet;
}

TEST_F(RunnerTest, PauseDuringTheFadeCancelsTheResultsButKeepsTheScore) {
    loseWith(300);
    // The results take up to 1.1 seconds to appear, so this tap comes while the lost game is still
    // fading. Its score of 300 is already recorded by then.
    app.wait(0.8);
    app.tapNamed("PAUSE_BTN");
    EXPECT_FALSE(app.until("GameResults", 1));
    EXPECT_EQ(app.screen(), "Arcade_WorldState");
    EXPECT_EQ(easy->highScore(), 300);
}

TEST_F(RunnerTest, TheFirstWayOutOfTheResultsWins) {
    // The home button is found by its name, the others by their text.
    const auto place = [this](std::string_view target) {
        return target == "HOME_BTN" ? showingBounds(*app.findNamed(target)).centre()
                                    : app.findText(target)->centre();
    };
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Replay", "Continue", "GameStarterState"},
        {"Replay", "HOME_BTN", "GameStarterState"},
        {"Continue", "Replay", "Arcade_WorldState"},
        {"HOME_BTN", "Replay", "Arcade_WorldState"},
    };
    for (const auto& [first, second, screen] : cases) {
        SCOPED_TRACE(concat(first, " then ", second));
        loseWith(0);
        untilButtons();
        // The second finger is down already, so that an untouchable screen alone would not stop it.
        const Point secondPlace = place(second);
        app.down(secondPlace, 1);
        app.tap(place(first));
        // This finger lifts from the second button after the first choice was made, and that must
        // not cause another switch.
        app.up(secondPlace, 1);
        expectOneSwitchTo(screen);
    }
}

TEST_F(RunnerTest, AScreenChangeFromOutsideReleasesTheGame) {
    const Ref<AbstractGame> running = &play();
    // The change comes from a direct call rather than from the runner's own buttons, and the game
    // must be disposed at once, without a frame in between.
    ButtonBar::homeClicked();
    EXPECT_TRUE(running->isDisposed());
}

TEST_F(RunnerTest, AnUnknownClassOrSheetOrAMissingPictureIsOneErrorAndTheWorldScreen) {
    // The last leaves out the sheet of the game's own pictures, as a damaged sheet can lack one of them.
    for (const auto& [initClass, sheets, named] : {std::tuple{"Nonsense", "game11", "Nonsense"},
                                                   {"Game11Catapult", "game11,Nonsense", "Nonsense"},
                                                   {"Game11Catapult", "world1,bugsAll", "game11"}}) {
        // Errors pile up over the three rounds, so each round counts from where it began.
        const std::size_t errorsBefore = app.errors().size();
        // The difficulty has the world, id and level of the shared one, so a score recorded by
        // mistake would show up there.
        G::currentGame = make<GameDO>(GameDO::Fields{
            .worldID = 1, .id = 1, .initClass = initClass, .spritesheets = sheets, .difficultyID = 1});
        open<GameStarterState>();
        expectOneSwitchTo("Arcade_WorldState");
        ASSERT_EQ(app.errors().size(), errorsBefore + 1);
        EXPECT_THAT(app.errors().back(), testing::HasSubstr(named));
        EXPECT_EQ(easy->highScore(), GameDO::kNoScore);
    }
}

}  // namespace
}  // namespace vorlax
