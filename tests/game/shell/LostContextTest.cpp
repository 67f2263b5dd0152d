/*
 * Compares runs of the app that lose their graphics context with runs that keep it. Each run
 * builds a new app with the same options, drives it to a chosen screen, draws once, drops the
 * context if asked, then takes a picture and the live object counts. Where the context is restored
 * both must match exactly; under the iOS system name the picture goes dark while the counts stay
 * equal.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "dataObjects/GameDO.h"
#include "platform/core/LiveCounts.h"
#include "platform/gpu/Texture.h"
#include "tests/support/ArcadeShortcuts.h"
#include "tests/support/TestApp.h"

namespace vorlax {
namespace {

using Reach = void (*)(TestApp&);

void reachMainMenu(TestApp& app) {
    ASSERT_TRUE(app.until("MainMenu"));
    app.wait(3);
}

void reachFirstGame(TestApp& app) {
    openArcadeGame(app, 1, GameDO::kEasy);
    app.wait(3);
}

/// The frame after a picture has been drawn, and what is alive a few frames later.
struct Outcome {
    Bitmap picture;
    LiveCounts counts;
};

Outcome runTo(Reach reach, bool losesContext, const std::string& system = "Linux") {
    TestApp app({.width = 568, .height = 320, .dpi = 163, .system = system});
    reach(app);
    // Drawn once, so that the context holds every picture when it goes.
    app.shot();
    if (losesContext) app.host().loseContext();
    Outcome outcome{.picture = app.shot()};
    app.frames(5);
    // Read while the app is still alive, so the counts cover its screens and textures and not what
    // remains after closing.
    outcome.counts = liveCounts;
    return outcome;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first, because the pixel comparison reads as many pixels from b as a
    // has.
    return a.rect() == b.rect() && std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

double shareNotBlack(const Bitmap& picture) {
    // Channels below 8 still count as black, which leaves room for nearly black pixels.
    const auto isBlack = [](Pixel pixel) { return pixel.r < 8 && pixel.g < 8 && pixel.b < 8; };
    const long count = std::count_if(picture.data(), picture.data() + picture.width() * picture.height(),
                                     [&](Pixel pixel) { return !isBlack(pixel); });
    return static_cast<double>(count) / (picture.width() * picture.height());
}

TEST(LostContext, TheNextFrameLooksAsItWouldHaveAndNothingIsLeftOver) {
    for (const auto& [where, reach] :
         {std::pair{"main menu", &reachMainMenu}, {"game 11", &reachFirstGame}}) {
        const Outcome kept = runTo(reach, false);
        // Everything but the loss is the same as in the run before, so any difference comes from
        // it.
        const Outcome lost = runTo(reach, true);
        EXPECT_TRUE(samePixels(lost.picture, kept.picture)) << where;
        EXPECT_EQ(lost.counts, kept.counts) << where;
    }
}

TEST(LostContext, IsRecoveredUnlessTheSystemSaysIOS) {
    for (const auto& [system, restores] :
         {std::pair{"Linux", true}, {"Adobe Android", true}, {"Adobe iOS", false}}) {
        TestApp app({.width = 568, .height = 320, .dpi = 163, .system = system});
        ASSERT_TRUE(app.until("MainMenu"));
        // The flag is static, so it is read after this app has started up under its own system
        // name.
        EXPECT_EQ(Texture::restoresLostContext, restores) << system;
    }
}

TEST(LostContext, OnIOSTheLayersLoseTheirPicturesAndPlayOn) {
    const Outcome kept = runTo(&reachMainMenu, false, "Adobe iOS");
    const Outcome lost = runTo(&reachMainMenu, true, "Adobe iOS");
    EXPECT_GT(shareNotBlack(kept.picture), 0.5);
    // Under 5 percent may still show something, against more than half in the run that kept its
    // context. Equal counts then show that the objects themselves are still there.
    EXPECT_LT(shareNotBlack(lost.picture), 0.05);
    EXPECT_EQ(lost.counts, kept.counts);
}

}  // namespace
}  // namespace vorlax
