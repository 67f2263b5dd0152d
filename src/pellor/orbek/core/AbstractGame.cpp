/*
 * Runs the common life of a mini-game: its tuning values, clock, touch and notices. init stores
 * the settings before it reads any, since the tuning helpers look them up in _data, and then joins
 * the game clock. enter marks the game as running, start opens it to touch, and stop, leave and
 * purge each take back part of that. Completion goes to the game's own listeners, while entering
 * and stopping go to one dispatcher shared by all games.
 */
#include "pellor/orbek/core/AbstractGame.h"

#include <algorithm>

#include "pellor/assets/PLRAssetManager.h"
#include "pellor/orbek/display/Background.h"

namespace vorlax {
namespace {

constexpr double kLongestDuration = 3600;

}  // namespace

AbstractGame::AbstractGame(std::string id, Ref<WorldDO> world, int players, double duration)
    : _worldDO(std::move(world)), _gameID(std::move(id)), _players(players), _duration(duration) {
    setTouchable(false);
}

void AbstractGame::init(const GameSettings& settings) {
    _data = settings;
    _difficulty = toInt32(rawTuning("difficulty", 1));
    _enableParticles = flagTuning("enable_particles", true);
    _duration = tuning("duration", _duration, 0, kLongestDuration);
    _players = toInt32(rawTuning("players", _players));
    gameClock().add(this);
}

void AbstractGame::load(bool autoStart) {
    if (_isLoaded) return;
    _autoStart = autoStart;
    _assets = make<PLRAssetManager>(_gameID, true, _generateMipMaps);
    if (_assets->isLoaded()) return ready();
    _assets->once(Event::COMPLETE, this, [this] { ready(); });
}

void AbstractGame::enter() {
    _isStarted = _isRunning = _owesStopNotice = true;
    trace("[ ", _gameID, " ] ENTER");
    tellObservers(ENTERED);
}

void AbstractGame::start() {
    setTouchable(true);
    startTimer();
    trace("[ ", _gameID, " ] START");
}

void AbstractGame::stop() {
    setTouchable(false);
    // This must come before _isRunning is cleared, because announceStop sends nothing for a game
    // that is not running.
    announceStop();
    _isRunning = false;
    trace("[ ", _gameID, " ] STOP");
}

void AbstractGame::leave() {
    _isStarted = false;
    trace("[ ", _gameID, " ] LEAVE");
}

void AbstractGame::purge() {
    _isStarted = _isRunning = false;
    setTouchable(false);
}

// Built on first use, so a listener can sign up before any game exists.
EventDispatcher& AbstractGame::observers() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

void AbstractGame::startTimer() {
    if (_frame) _frame->startTimer();
}

void AbstractGame::onDispose() {
    _isDestroyed = true;
    _isStarted = _isRunning = false;
    _containerGpu->dispose();
    _containerFrame->dispose();
    _data.clear();
    EventDispatcher::onDispose();
}

// The flag is set before the event goes out, so a handler that ends the game again gets no second
// event. The dispatch stays last because the handler may dispose the game.
void AbstractGame::gameComplete(int final) {
    if (std::exchange(_isComplete, true)) return;
    trace("[ ", _gameID, " ] GAME COMPLETE");
    dispatchEvent(GameEvent(GameEvent::COMPLETE, final));
}

// The running test comes first, so a call before enter does not use up the notice that enter sets
// up.
void AbstractGame::announceStop() {
    if (_isRunning && std::exchange(_owesStopNotice, false)) tellObservers(STOPPED);
}

void AbstractGame::createFrame(int targetScore, Walls walls) {
    // The timer takes its length from duration(), so the frame must be made after init has settled
    // it.
    Frame::Options options{.timer = duration(), .targetScore = targetScore};
    if (walls == Walls::Solid) {
        options.insideWall = Frame::kInsideWall;
        options.outsideWall = Frame::kOutsideWall;
    }
    _frame = add<Frame>(_worldDO, _stageWidth, _stageHeight, options);
}

void AbstractGame::createBackground() {
    addChildAt(make<Background>(), 0);
}

double AbstractGame::tuning(const std::string& name, double fallback, double min, double max) const {
    if (!_data.contains(name)) return fallback;
    const double value = _data.at(name);
    // NaN is caught here because std::clamp would pass it through. The fallback is returned as
    // given, without a clamp.
    if (!std::isnan(value)) return clamped(name, value, min, max);
    logError(_gameID, ": ", name, " is no number; using ", fallback);
    return fallback;
}

int AbstractGame::wholeTuning(const std::string& name, int fallback, int min, int max) const {
    const double value = rawTuning(name, fallback);
    // With a range of 0 to 100, 7.9 gives 7, 120.5 is cut to 120 and then held at 100, and NaN
    // gives 0. The fallback is clamped too.
    return toInt32(clamped(name, std::isnan(value) ? 0 : std::trunc(value), min, max));
}

bool AbstractGame::flagTuning(const std::string& name, bool fallback) const {
    const double value = rawTuning(name, fallback);
    return value != 0 && !std::isnan(value);
}

double AbstractGame::rawTuning(const std::string& name, double fallback) const {
    const auto found = _data.find(name);
    return found != _data.end() ? found->second : fallback;
}

void AbstractGame::tellObservers(std::string_view what) {
    observers().dispatchEvent(GameNotice(what, *this));
}

double AbstractGame::clamped(const std::string& name, double value, double min, double max) const {
    const double allowed = std::clamp(value, min, max);
    if (allowed != value) logError(_gameID, ": ", name, " cannot be ", value, "; using ", allowed);
    return allowed;
}

}  // namespace vorlax
