/*
 * Shows popups with a spoken line through VorlaxisManager in a test app and checks when they
 * speak, call back and free what they used. The fixture owns one screen on an empty stage, and the
 * callback that show() passes raises a counter there. The tests then advance the app and read that
 * counter, the playing sounds and the screen itself.
 */
#include "components/VorlaxiPopup.h"
#include "managers/VorlaxisManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LiveCounts.h"
#include "platform/sound/SoundManager.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "tests/game/content/ContentApp.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

class Villain : public Test {
protected:
    void show(int id, double time, VorlaxiStyle style = {}) {
        VorlaxisManager::showVorlaxi(
            _screen, line(id), time, [this] { ++_callbacks; }, style);
    }

    static VorlaxiDO line(int id) { return VorlaxisManager::getRandomVorlaxi({id}); }

    // Matches on part of the sound's name, so it tells that some line is playing but not which
    // one.
    static bool isSpeaking() {
        return Value(SoundManager::playingSounds(), Contains(HasSubstr("vorlaxis/")));
    }

    TestApp _app{{.width = 480, .height = 320, .dpi = 163}};
    Stage& _stage = _app.emptyStage();
    Ref<StateGpu> _screen = _stage.add<StateGpu>();
    int _callbacks = 0;
};

TEST_F(Villain, FadesInSpeaksLeavesAndCallsBack) {
    // Taken before show(), so that the equality at the end proves the popup's nodes are gone
    // again.
    const int nodes = liveCounts.nodes;
    show(8, 4);
    _app.frames();
    const double ready = Clock::seconds();
    EXPECT_FALSE(SpritesheetManager::isLoaded("vorlaxis"));
    ASSERT_TRUE(_app.until(isSpeaking));
    EXPECT_NEAR(Clock::seconds() - ready, 1.5, 0.05);
    EXPECT_TRUE(_app.hasText(line(8).text));
    const Rectangle content = _app.find<VorlaxiPopup>()->getChildAt(1)->bounds();
    EXPECT_NEAR(content.y, 15, 1);
    EXPECT_NEAR(content.height, 290, 1);
    EXPECT_TRUE(_screen->hitTest({1, 1}, true));

    ASSERT_TRUE(_app.until([&] { return _callbacks == 1; }));
    // The callback comes 5 s after the speech began at 1.5, one second more than the 4 passed to
    // show().
    EXPECT_NEAR(Clock::seconds() - ready, 6.5, 0.05);
    EXPECT_EQ(liveCounts.nodes, nodes);
}

TEST_F(Villain, APermanentSilentPopupStaysAndLetsTouchesBy) {
    show(42, 0, {.justVisual = true, .permanent = true, .blackBG = false});
    EXPECT_FALSE(_app.until([&] { return isSpeaking() || _callbacks > 0; }, 5));
    EXPECT_TRUE(_app.hasText(line(42).text));
    EXPECT_FALSE(_screen->hitTest({1, 1}, true));
}

TEST_F(Villain, JustAudioSpeaksAtOnceWithoutAPopup) {
    show(1, 2, {.justAudio = true});
    EXPECT_TRUE(isSpeaking());
    EXPECT_EQ(_screen->numChildren(), 0);
    _app.wait(2.05);
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(Villain, EachPopupGetsItsOwnPictureAndALineWithoutOneStillEnds) {
    show(43, 1);
    show(44, 1);
    VorlaxisManager::showVorlaxi(_screen, {.imgName = "none.png", .mp3 = "none"}, 1, [&] { ++_callbacks; });
    _app.wait(4);
    EXPECT_EQ(_callbacks, 3);
    EXPECT_THAT(_app.errors(), ElementsAre(HasSubstr("none.png")));
}

TEST_F(Villain, EndsWithItsScreenAtAnyMoment) {
    // By the timing of the first test, a line of 1 s calls back after about 3.5 s, so each of
    // these removals comes earlier.
    for (const double seconds : {0.0, 1.0, 2.0, 3.0}) {
        show(8, 1);
        _app.wait(seconds);
        _screen->removeFromParent();
        _app.wait(4);
        EXPECT_EQ(_callbacks, 0) << seconds;
        EXPECT_FALSE(SpritesheetManager::isLoaded("vorlaxis"));
        _screen = _stage.add<StateGpu>();
    }
}

TEST_F(Villain, AnIdListedTwiceIsDrawnTwiceAsOften) {
    int eights = 0;
    // Id 8 fills two of three places, so 600 * 2 / 3 = 400 draws are expected.
    for (int draw = 0; draw < 600; ++draw) eights += VorlaxisManager::getRandomVorlaxi({8, 9, 8}).id == 8;
    EXPECT_NEAR(eights, 400, 40);
}

}  // namespace
}  // namespace vorlax
