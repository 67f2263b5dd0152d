/*
 * Drives the intro screen of an arcade game by taps and checks what a powerup does there: when one
 * is spent, how long the run then lasts, and what the badge and the notice show. introduce() sets
 * G::currentGame before it opens the screen, and the tests go on from there through tapPowerup()
 * and badge(). The number of powerups owned lives in EpisodeManager, so it carries over from one
 * introduce() to the next within a test.
 */
#include "components/PowerupBtn.h"
#include "components/SimplifiedPopup.h"
#include "gpuStates/arcade/Arcade_GameIntro.h"
#include "managers/EpisodeManager.h"
#include "platform/scene/MovieClip.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

class IntroTest : public ArcadeTest {
protected:
    void introduce(const Ref<GameDO>& difficulty = game(1, GameDO::kEasy)) {
        G::currentGame = difficulty;
        open<Arcade_GameIntro>(difficulty->worldID());
    }

    /// True if that brought the explanation up, which is then dismissed.
    bool tapPowerup() {
        app.tap(*app.find<PowerupBtn>());
        app.wait(1);
        if (!app.hasText("This game has been simplified!")) return false;
        app.tapText("OK");
        app.wait(1);
        EXPECT_FALSE(app.find<SimplifiedPopup>());
        return true;
    }

    int badge() { return app.find<PowerupBtn>()->text(); }

    // The limit of 80 seconds lies above the longest run expected, 70, so a game that never ends
    // comes back as about 80 and fails the comparison.
    double secondsUntilTimeUp() {
        untilPlaying();
        const double start = Clock::seconds();
        app.until([this] { return !runningGame(); }, 80);
        return Clock::seconds() - start;
    }
};

TEST_F(IntroTest, APowerupIsSpentOnceAndChangesOneRun) {
    EpisodeManager::setPowerupCount(3);
    // Three powerups last for exactly three rounds, 3 to 2 to 1 to 0. Against the plain 60 seconds
    // "1" adds ten and "2" takes ten away, while "9" changes nothing and is spent all the same.
    for (const auto& [powerup, seconds] : {std::pair{"1", 70}, {"2", 50}, {"9", 60}}) {
        const int owned = EpisodeManager::powerupCount();
        game(1, GameDO::kEasy)->setPowerups(powerup);
        introduce();
        tapPowerup();
        app.tapText("Play");
        EXPECT_NEAR(secondsUntilTimeUp(), seconds, 0.05);

        untilButtons();
        app.tapText("Replay");
        // The replay runs for the plain 60 seconds and the count is down by one in total, so a
        // replay neither keeps the effect nor spends another powerup.
        EXPECT_EQ(untilPlaying().duration(), 60);
        EXPECT_EQ(EpisodeManager::powerupCount(), owned - 1);
    }
}

TEST_F(IntroTest, SelectingChangesOnlyTheBadgeAndTheNotice) {
    constexpr const char* kNotice = "10 extra seconds have been added to the game";
    introduce();
    EXPECT_FALSE(tapPowerup());
    EXPECT_EQ(badge(), 0);
    EXPECT_FALSE(app.hasText(kNotice));

    EpisodeManager::setPowerupCount(1);
    introduce();
    // The badge shows what is owned less what is selected, here 1 - 1 = 0. An odd number of taps
    // leaves the powerup selected, so going back below shows that selecting alone spends nothing.
    for (const bool selected : {true, false, true}) {
        tapPowerup();
        EXPECT_EQ(badge(), selected ? 0 : 1);
        EXPECT_EQ(app.hasText(kNotice), selected);
    }
    app.tapNamed("BACK_BTN");
    EXPECT_EQ(app.screen(), "Arcade_WorldState");
    EXPECT_EQ(EpisodeManager::powerupCount(), 1);
    EXPECT_FALSE(G::currentGamePoweredUp);
}

TEST_F(IntroTest, TheExplanationShowsOnceEver) {
    EpisodeManager::setPowerupCount(1);
    introduce();
    EXPECT_TRUE(tapPowerup());

    // The restart shows that the explanation is remembered beyond one run of the app. The badge of
    // 0 then proves that the second tap still selected the powerup.
    app.restart();
    app.finishLoading();
    introduce();
    EXPECT_FALSE(tapPowerup());
    EXPECT_EQ(badge(), 0);
}

TEST_F(IntroTest, ThePicturesShowOnlyWhenTheSheetHasThemAll) {
    const auto picturesOf = [this](const char* initClass, int frames) {
        introduce(
            make<GameDO>(GameDO::Fields{.worldID = 5, .initClass = initClass, .instructionFrames = frames}));
        app.wait(0.2);
        const MovieClip* clip = app.find<MovieClip>();
        return clip ? clip->numFrames() : 0;
    };
    EXPECT_EQ(picturesOf("Game53AirHockey", 2), 2);
    EXPECT_EQ(picturesOf("Game11Catapult", 9), 0);
    EXPECT_FALSE(SpritesheetManager::isLoaded("instructions"));
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorlax
