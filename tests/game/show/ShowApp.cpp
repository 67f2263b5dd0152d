/*
 * Takes the application from the main menu to the play-with-the-show screen and home again, for
 * tests that steer a scripted programme. Construction loads the app, counts the live objects at
 * the menu and then enters the screen; the other helpers move the programme and wait for the page
 * or game it brings. The way home compares a fresh count with the first one, so whatever a visit
 * leaves behind shows up.
 */
#include "tests/game/show/ShowApp.h"

#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "pellor/orbek/particles/ParticleManager.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

auto fieldsOf(const LiveCounts& live) {
    return std::tuple(live.nodes, live.textures, live.textureBytes, live.tweens, live.listeners, live.bodies);
}

}  // namespace

ShowApp::ShowApp(TestOptions options) : TestApp(std::move(options)) {
    G::seenMenu = true;
    finishLoading();
    // It is a node, made at its first use and kept for the run.
    ParticleManager::inst();
    // Taken after the particle node exists, or that lasting node would look like a leftover of the
    // visit, and before enter() adds the screen's own objects.
    _countsAtMenu = settledCounts();
    enter();
}

void ShowApp::enter() {
    tapText("Play with Show");
    if (!until([this] { return screen() == "PlaySync_Main"; }))
        throw std::runtime_error("The screen did not open");
}

PlaySync_Main& ShowApp::show() {
    // The cast to a reference throws std::bad_cast while another kind of screen is showing.
    return dynamic_cast<PlaySync_Main&>(*StateManagerGpu::currentState());
}

void ShowApp::jumpTo(const std::string& segment, int level, double offset) {
    tv.play(content, ScriptedDetector::beginOf(content, segment, level) + offset);
    wait(2);
}

void ShowApp::runTo(const std::string& segment, int level, double offset) {
    wait(ScriptedDetector::beginOf(content, segment, level) + offset - tv.time());
}

void ShowApp::prepare(int level) {
    jumpTo("instructions", level);
    EXPECT_TRUE(until([this] { return gamesOnScreen() == 1; }, 10))
        << "No game was built for level " << level;
}

void ShowApp::startGame(int level) {
    prepare(level);
    jumpTo("gameStart", level);
    EXPECT_EQ(where(), "Playing");
}

std::string ShowApp::where() {
    // The prefix is cut off by its length without being compared, so substr throws if a page name
    // has fewer than nine characters.
    return page().empty() ? screen() : page().substr(std::string_view("PlaySync_").size());
}

bool ShowApp::untilPage(const std::string& name, double limitSeconds) {
    return until([&] { return where() == name; }, limitSeconds);
}

int ShowApp::gamesOnScreen() {
    // Games go in behind the screen's own quads.
    const auto& layers = show().children();
    const auto isQuad = [](const Ref<DisplayObject>& layer) { return !layer->asSprite(); };
    // The index of the first child that is no sprite is the number of sprites before it: two games
    // and then a quad give 2.
    return static_cast<int>(std::ranges::find_if(layers, isQuad) - layers.begin());
}

int ShowApp::resultOf(int level) {
    return SyncGameManager::getGameDOByNo(level)->syncPlayed;
}

void ShowApp::expectCleanWayHome() {
    // The menu has a bigger card for an episode that has been played.
    if (SyncGameManager::episode) SyncGameManager::episode->ticks = -1;
    if (screen() != "MainMenu") tapNamed("HOME_BTN");
    EXPECT_EQ(fieldsOf(settledCounts()), fieldsOf(_countsAtMenu));
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_THAT(loadedSheets(), testing::UnorderedElementsAre("common", "frames"));
    EXPECT_TRUE(OrbekManager::orbek());
    EXPECT_FALSE(tv.isListening());
    EXPECT_THAT(errors(), testing::IsEmpty());
}

LiveCounts ShowApp::settledCounts() {
    // The last stars of a warp take this long to go out.
    wait(6);
    return liveCounts;
}

}  // namespace vorlax
