/*
 * Tests the scenery behind the games: the box that OrbekManager moves together with its camera and
 * walkway, and the backgrounds that BackgroundFader exchanges and hides during a warp. Both
 * fixtures build on Scenery, which holds a small app and its stage, and each loads its own
 * pictures before it sets up what it tests. Several tests compare liveCounts before and after to
 * see that nothing stays behind.
 */
#include <gtest/gtest.h>

#include "components/BackgroundFader.h"
#include "managers/BackgroundManager.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_DockArcade.h"
#include "orbekAnims/OrbekAnim_DockSync.h"
#include "orbekAnims/OrbekAnim_UnDock.h"
#include "orbekAnims/OrbekAnim_WarpSpeed.h"
#include "platform/core/LiveCounts.h"
#include "platform/scene/Layer.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "stavel/managers/display/SymbolAssetsManager.h"
#include "tests/support/SceneQuery.h"
#include "tests/support/TestRuntime.h"

namespace vorlax {
namespace {

class Scenery : public testing::Test {
protected:
    // The nodes handed to the managers are handles into this document, so it must outlive their
    // use. Declared first, it is destroyed last.
    pugi::xml_document settings;
    TestRuntime app{{.width = 240, .height = 160}};
    Layer& layer = app.runtime().displayList();
    Stage& stage = layer.stage();
};

class Box : public Scenery {
protected:
    Box() {
        settings.load_string(R"(<spritesheet name="common">
                                    <img loc="assets/spritesheets/common/common.png"/>
                                    <json loc="assets/spritesheets/common/common.json"/>
                                </spritesheet>)");
        SpritesheetManager::init({settings.first_child()});
        SpritesheetManager::load();
        // Loading goes on while the app runs, so the sheet is awaited before the box is set up.
        app.until([] { return SpritesheetManager::isLoaded("common"); });
        OrbekManager::init(app.runtime().gpu());
        // The clear comes first in each frame, or it would wipe out what is drawn after it. It
        // also makes black mean "nothing drawn here" for the pixel checks.
        stage.addEventListener(Event::ENTER_FRAME, &stage, [this] {
            app.runtime().gpu().clear(0x000000);
            OrbekManager::nextFrame();
        });
    }

    template <class Anim>
    void run(double seconds) {
        OrbekManager::animOrbek<Anim>(seconds, &stage, [this] { ++completions; });
    }

    int completions = 0;
};

TEST_F(Box, DocksSquareAndUndocksSpinning) {
    // With the automatic spin off, docking alone decides where the box ends up.
    OrbekManager::autoSpin = false;
    // 765 degrees are two full turns and 45 degrees. Docking takes off the 45 and ends at 720,
    // without unwinding the two turns.
    OrbekManager::orbek()->rotationY = 765;
    run<OrbekAnim_DockSync>(1.5);
    // The move is asked for with 1.5 seconds but completes between 2.2 and 2.3, and these two
    // waits close in on that moment.
    app.wait(2.2);
    EXPECT_EQ(completions, 0);
    app.wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(OrbekManager::orbek()->rotationY, 720);
    EXPECT_EQ(OrbekManager::orbek()->y, -50.75);

    run<OrbekAnim_UnDock>(1.5);
    app.wait(2);
    // In two seconds the box has turned by 24 degrees, from 720 to 744, although the automatic
    // spin was switched off above.
    EXPECT_NEAR(OrbekManager::orbek()->rotationY, 744, 1e-6);
    EXPECT_EQ(OrbekManager::cameraController().distance, 140);
}

TEST_F(Box, OnlyTheNewestMoveCompletesWithOrWithoutABox) {
    run<OrbekAnim_WarpSpeed>(1);
    app.wait(0.5);
    // The warp has run for half of its second when this move replaces it, so its completion must
    // never arrive: the count ends at 1, not 2. The box is removed as well, and the move must
    // complete without it.
    run<OrbekAnim_DockArcade>(1);
    OrbekManager::removeOrbek();
    app.wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_GT(OrbekManager::cameraController().tiltAngle, 0) << "the warp stopped half way";

    run<OrbekAnim_WarpSpeed>(1);
    app.wait(1.1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(OrbekManager::cameraController().distance, 300);
}

TEST_F(Box, IsDrawnAndSoIsTheWalkwayUntilItHasLeft) {
    const Pixel black = Pixel::opaque(0x000000);
    EXPECT_NE(app.shot().pixel(120, 70), black);
    OrbekManager::removeOrbek();
    run<OrbekAnim_DockArcade>(0.1);
    app.wait(1);
    // The box is gone and the move is over, so the walkway is all that can change the counts from
    // here on.
    const LiveCounts before = liveCounts;

    OrbekManager::buildWalkway();
    const Pixel floor = app.shot().pixel(124, 130);
    EXPECT_GT(floor.r, floor.b + 50);
    OrbekManager::animOutWalkway();
    app.wait(0.5);
    // A second call half way must not start the exit again: the floor has to be gone 1.1 seconds
    // after the first call.
    OrbekManager::animOutWalkway();
    app.wait(0.6);
    EXPECT_EQ(app.shot().pixel(124, 130), black);
    EXPECT_EQ(liveCounts, before);
}

class Backdrops : public Scenery {
protected:
    Backdrops() {
        settings.load_string(
            R"(<symbolAssets><library loc="assets/symbols/backgrounds.sym"/></symbolAssets>)");
        SymbolAssetsManager::init(settings.first_child());
        SymbolAssetsManager::load();
        app.frames(2);
        fader = stage.add<BackgroundFader>(layer.juggler(), 2);
        // The fader's own start has to be over, so that each test begins with world 2 at rest.
        app.wait(3.1);
    }

    Image& bottom() { return *findAllBelow<Image>(*fader).at(0); }
    Image& top() { return *findAllBelow<Image>(*fader).at(1); }

    Ref<BackgroundFader> fader;
};

TEST_F(Backdrops, ASecondChangeOnlyFinishesTheFirst) {
    EXPECT_EQ(bottom().texture(), BackgroundManager::getBG(2));
    EXPECT_EQ(bottom().texture()->width(), 240);
    // World 0 must not count as a change. Otherwise the call for 3 would merely finish it, just as
    // the call for 4 below finishes the fade to 3 and is itself dropped.
    fader->setWorld(0);
    fader->setWorld(3);
    app.wait(0.5);
    EXPECT_GT(top().alpha, 0.5);
    fader->setWorld(4);
    EXPECT_EQ(top().alpha, 0);
    app.wait(2);
    EXPECT_EQ(bottom().texture(), BackgroundManager::getBG(3));
}

TEST_F(Backdrops, ComeBackAfterAWarpOfAnyLengthWhichLeavesNothingBehind) {
    const LiveCounts before = liveCounts;
    // The lengths cover a warp stopped before a frame has passed, one stopped on the way and one
    // fully reached. With two waits each they last 0, 0.6 and 2 seconds, and the background is
    // fully hidden in the last case alone.
    for (const double seconds : {0.0, 0.3, 1.0}) {
        fader->startWarpSpeed();
        app.wait(seconds);
        fader->startWarpSpeed();
        app.wait(seconds);
        EXPECT_EQ(bottom().alpha == 0, seconds == 1);
        fader->stopWarpSpeed();
        app.wait(3);
        EXPECT_EQ(bottom().alpha, 1) << seconds;
        EXPECT_EQ(liveCounts, before) << seconds;
    }
}

}  // namespace
}  // namespace vorlax
