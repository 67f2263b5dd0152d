/*
 * Drives the whole application for a test: it starts it, waits for states or texts to appear, taps
 * what it finds and reports what is on the screen. The waits for a class or a text go through the
 * general `until`, and taps by object, text or name land in the middle of the visible part.
 * Loading counts as finished once `StateManagerGpu` has an instance, and the same check decides
 * whether the GPU stages can be searched.
 */
#include "tests/support/TestApp.h"

#include <algorithm>
#include <stdexcept>

#include "Application.h"
#include "G.h"
#include "components/BackgroundFader.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "managers/SettingsManager.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "stavel/managers/display/StateManager.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

bool hasLayers() {
    return StateManagerGpu::getInstance() != nullptr;
}

// Lets a text broken over several lines match one written with spaces; `findText` applies it to
// both sides of the comparison.
std::string onOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace

TestApp::TestApp(TestOptions options) : TestRuntime(std::move(options)) {
    Application::start();
}

void TestApp::restart() {
    TestRuntime::restart();
    Application::start();
}

void TestApp::finishLoading() {
    if (!until(hasLayers))
        throw std::runtime_error("Loading did not finish" + (errors().empty() ? "" : ": " + errors().back()));
}

Stage& TestApp::emptyStage() {
    G::seenMenu = true;
    finishLoading();
    if (StateGpu* current = StateManagerGpu::currentState()) current->dispose();
    OrbekManager::removeOrbek();
    // Once the backdrop's first fade is over and the menu is freed, the live counts hold still.
    GpuLayerManager::bgFader().setWorld(1, 0);
    frames(2);
    // What follows must not depend on how many numbers the start-up drew.
    Random::seed(options.seed);
    return GpuLayerManager::gpuFG().stage();
}

bool TestApp::until(std::string_view className, double limitSeconds) {
    const auto isOfClass = [className](const Sprite* node) {
        return classNameOf(*node) == className && isShowing(*node);
    };
    // The current state matches by name alone, whether it can be seen or not; any other GPU state
    // has to be showing as well.
    return until([&] { return screen() == className || std::ranges::any_of(findAll<StateGpu>(), isOfClass); },
                 limitSeconds);
}

bool TestApp::untilText(std::string_view part, double limitSeconds) {
    return until([&] { return hasText(part); }, limitSeconds);
}

void TestApp::tap(const DisplayObject& object) {
    if (!isShowing(object)) throw std::runtime_error("The " + classNameOf(object) + " is not showing");
    // The middle of the visible part is used, not that of the whole object. One that reaches from
    // x -80 to 20 is tapped at 10, while its own middle, -30, lies off the stage.
    tap(showingBounds(object).centre());
}

void TestApp::tapText(std::string_view text) {
    const std::optional<Rectangle> place = findText(text);
    if (!place) throw std::runtime_error(concat("\"", text, "\" is not showing"));
    tap(place->centre());
}

void TestApp::tapNamed(std::string_view name) {
    const DisplayObject* object = findNamed(name);
    if (!object) throw std::runtime_error(concat(name, " is not showing"));
    tap(*object);
}

std::string TestApp::screen() {
    // The GPU state comes first, and the other manager is asked only when there is none. With
    // neither, the name is empty.
    const Sprite* state = StateManagerGpu::currentState();
    if (!state) state = StateManager::currentState();
    return state ? classNameOf(*state) : "";
}

std::string TestApp::page() {
    const auto* show = dynamic_cast<const PlaySync_Main*>(StateManagerGpu::currentState());
    return show && show->page() ? classNameOf(*show->page()) : "";
}

std::vector<std::string> TestApp::loadedSheets() {
    std::vector<std::string> names;
    // The names come from the settings, so a loaded sheet that is not listed there is not
    // reported.
    for (const pugi::xml_node sheet : SettingsManager::xml().child("spritesheets").children()) {
        const std::string name = sheet.attribute("name").value();
        if (SpritesheetManager::isLoaded(name)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> TestApp::texts() {
    std::vector<std::string> texts;
    for (DrawnText& placed : placedTexts()) texts.push_back(std::move(placed.text));
    return texts;
}

std::optional<Rectangle> TestApp::findText(std::string_view text) {
    const std::string wanted = onOneLine(text);
    std::optional<Rectangle> whole, partial;
    for (const DrawnText& placed : placedTexts()) {
        const std::string line = onOneLine(placed.text);
        // A whole match beats a partial one wherever it lies: with "Play" drawn beneath "Play
        // again", a search for "Play" gives the former. Within each kind a later text replaces an
        // earlier one, so the topmost is kept.
        if (line.find(wanted) != line.npos) (line == wanted ? whole : partial) = placed.bounds;
    }
    return whole ? whole : partial;
}

DisplayObject* TestApp::findNamed(std::string_view name) {
    DisplayObject* topmost = nullptr;
    for (DisplayObject* node : findAll<DisplayObject>()) {
        // Hidden nodes of the same name are passed over, and the loop runs on after a match so
        // that the last one wins.
        if (node->name == name && isShowing(*node)) topmost = node;
    }
    return topmost;
}

std::vector<Stage*> TestApp::stages() {
    Stage* displayList = &runtime().displayList().stage();
    if (!hasLayers()) return {displayList};
    // From the back to the front. `findText` relies on this order, because it keeps the last match
    // it meets.
    return {&GpuLayerManager::gpuBG().stage(), &GpuLayerManager::gpuFG().stage(), displayList};
}

std::vector<DrawnText> TestApp::placedTexts() {
    std::vector<DrawnText> texts;
    for (Stage* stage : stages()) std::ranges::move(showingTexts(*stage), std::back_inserter(texts));
    return texts;
}

}  // namespace vorlax
