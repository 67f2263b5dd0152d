/*
 * Brings the application to its play-along screen and moves it about there by placing a scripted
 * television at chosen segments. The helpers build on each other: a skip waits for the segment to
 * be heard, settling waits for the slide to end, and preparing or starting a game goes through
 * both. Live counts taken at the menu during construction are the measure for the check that a
 * visit left nothing behind.
 */
#include "tests/game/along/AlongApp.h"

#include "components/BackgroundFader.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "platform/scene/ParticleSystem.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

/// The last stars of a warp take this long to go out.
constexpr double kCalmSeconds = 6;

}  // namespace

// The wait lets the menu come to rest before its objects are counted. The counts must be taken
// before the first visit, or that visit's own objects would become part of the measure.
AlongApp::AlongApp(TestOptions options) : TestApp(std::move(options)) {
    G::seenMenu = true;
    finishLoading();
    wait(kCalmSeconds);
    _countsAtMenu = liveCounts;
    enter();
}

void AlongApp::enter() {
    StateManagerGpu::setState<PlayAlong_Main>();
    settle();
}

// The cast throws `std::bad_cast` on any other screen, so `settle` and the game helpers need this
// screen to be current.
PlayAlong_Main& AlongApp::along() {
    return dynamic_cast<PlayAlong_Main&>(*StateManagerGpu::currentState());
}

std::string AlongApp::where() {
    if (screen() != "PlayAlong_Main") return screen();
    return classNameOf(*along().pageManager->page()).substr(std::string_view("PlayAlong_Page_").size());
}

void AlongApp::skipTo(const std::string& segment, int level) {
    bool isHeard = false;
    Object listener;
    // Listens to all segments and does not compare which one came. The listeners must be in place
    // before the television plays, or a prompt event would be missed.
    for (const auto type : SyncManagerEvent::kSegments)
        MarluneManager::dataEventDispatcher().addEventListener(type, &listener, [&] { isHeard = true; });
    tv.play(kContent, ScriptedDetector::beginOf(kContent, segment, level));
    EXPECT_TRUE(until([&] { return isHeard; }, 1)) << segment << " " << level;
}

void AlongApp::settleAt(const std::string& segment, int level) {
    skipTo(segment, level);
    settle();
}

void AlongApp::settle() {
    EXPECT_TRUE(until([this] { return !along().pageManager->isTransitioning; }, 3));
}

void AlongApp::prepare(int level) {
    settleAt("instructions", level);
    EXPECT_TRUE(until([this] { return gamesOnScreen() == 1; }, 10)) << "No game for level " << level;
}

void AlongApp::startGame(int level) {
    prepare(level);
    settleAt("gameStart", level);
    EXPECT_TRUE(bots.runningGame()) << "Level " << level << " did not begin";
}

bool AlongApp::isWarping() {
    return std::ranges::any_of(findAllBelow<ParticleSystem>(GpuLayerManager::bgFader()),
                               &ParticleSystem::isEmitting);
}

// Waits as long as the constructor did before its count, so that both counts see a menu at rest. A
// test that has already been sent back to the menu may call this too.
void AlongApp::expectCleanWayHome() {
    if (screen() != "MainMenu") tapNamed("HOME_BTN");
    wait(kCalmSeconds);
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_EQ(liveCounts, _countsAtMenu);
    EXPECT_THAT(loadedSheets(), testing::UnorderedElementsAre("common", "frames"));
    EXPECT_TRUE(OrbekManager::orbek());
    EXPECT_FALSE(tv.isListening());
    EXPECT_THAT(errors(), testing::IsEmpty());
}

}  // namespace vorlax
