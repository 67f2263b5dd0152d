/*
 * Gives the hockey game its bugs, each with a home off the stage and a target near the centre.
 * Games that override createBugs still pass their bugs through enlist, which is how stop comes to
 * reach them.
 */
#include "pellor/orbek/game51/Game51AirHockey.h"

namespace vorlax {
namespace {

constexpr Point kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr int kLongestTime = 3600;

// In design pixels.
constexpr double kSpacing = 55;
constexpr double kOffStage = 60;

}  // namespace

void Game51AirHockey::init(const GameSettings& settings) {
    HockeyGame::init(settings);
    // The times are read before createBugs, since enlist copies them into the bugs.
    _bugWaitTime = wholeTuning("bug_wait_time", 4, 0, kLongestTime);
    _bugMoveTime = wholeTuning("bug_move_time", 2, 0, kLongestTime);
    _bugReleaseDelay = wholeTuning("bug_release_delay", 15, 0, kLongestTime);
    createBugs();
}

void Game51AirHockey::stop() {
    for (const auto& bug : _bugs) bug->stop();
    HockeyGame::stop();
}

void Game51AirHockey::createBugs() {
    for (int i = 0; i < std::ssize(kCorners); ++i) {
        const auto bug = addBug<Obj51Bug>();
        // At a scale of 1 the homes are at x 55, 110, 165 and 220, the first two above the stage
        // and the others below it.
        enlist(bug, Point((i + 1) * spacing(), kCorners[i].y < 0 ? aboveStage() : belowStage()));
        const Point target = stageCentre() + kCorners[i] * spacing();
        bug->setTarget(target.x, target.y);
    }
}

void Game51AirHockey::enlist(const Ref<Obj51Bug>& bug, Point home) {
    bug->waitTime = _bugWaitTime;
    bug->moveTime = _bugMoveTime;
    bug->releaseDelay = _bugReleaseDelay;
    bug->setPos(home.x, home.y);
    _bugs.push_back(bug);
}

int Game51AirHockey::spacing() const {
    return toInt32(kSpacing * _sf);
}

double Game51AirHockey::aboveStage() const {
    return -kOffStage * _sf;
}

}  // namespace vorlax
