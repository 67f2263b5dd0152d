#include <gmock/gmock.h>

#include "gpuStates/arcade/Arcade_WorldState.h"
#include "platform/core/LiveCounts.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "tests/support/ArcadeShortcuts.h"
#include "tests/support/Monkey.h"

namespace vorlax {
namespace {

using namespace testing;

/// The counts at the main menu, reached always the same way: from the first world, back through the carousel.
/// What the last tap set going is let finish first, since the shortcut into the world would cut it short.
LiveCounts countsAtTheMenu(TestApp& app) {
    app.wait(10);
    visitWorld(app, 1);
    StateManagerGpu::setState<Arcade_WorldState>();
    app.wait(4);
    app.tapNamed("BACK_BTN");
    EXPECT_TRUE(app.until("Arcade_WorldCarousel"));
    app.wait(4);
    app.tapNamed("HOME_BTN");
    EXPECT_TRUE(app.until("MainMenu"));
    app.wait(6);
    return liveCounts;
}

TEST(Monkey, PlaysAcrossTheScreensAndLeavesTheMenuAsItFoundIt) {
    struct Run {
        std::uint64_t seed;
        int width;
        int height;
    };
    for (const Run run : {Run{2, 480, 320}, Run{4, 1136, 640}}) {
        SCOPED_TRACE(run.seed);
        TestApp app({.width = run.width, .height = run.height, .seed = run.seed});
        app.finishLoading();
        const LiveCounts before = countsAtTheMenu(app);
        Monkey monkey(app, run.seed);
        for (int minute = 0; minute < 2; ++minute) {
            monkey.play(60);
            EXPECT_EQ(countsAtTheMenu(app), before) << minute;
        }
        // Without a microphone the monkey may still open the show's pages; that one line is all.
        EXPECT_THAT(app.errors(), Each(HasSubstr("No microphone")));
    }
}

}  // namespace
}  // namespace vorlax
