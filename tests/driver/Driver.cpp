/*
 * Turns script lines into calls on an application under test. The run loop parses a line, finds
 * its first word in a table of argument limits and member functions, and calls the function, which
 * acts through the app, the bots or the monkey. Failures travel as exceptions back to the loop,
 * which adds the line number. Meanwhile the app's frame hook feeds the frame timer, whose summary
 * `state` prints with the rest as one line of JSON.
 */
#include "tests/driver/Driver.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Log.h"
#include "platform/sound/SoundManager.h"
#include "tests/support/ArcadeShortcuts.h"

namespace vorlax {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson nameOrNull(const std::string& name) {
    return name.empty() ? OrderedJson() : OrderedJson(name);
}

// No game prints as null. A game without a score keeps its "score" key, with null as the value, so
// the object's shape stays the same.
OrderedJson describe(const std::optional<GameManager::PlayedGame>& game) {
    if (!game) return {};
    return {{"won", game->won}, {"score", game->score ? OrderedJson(*game->score) : OrderedJson()}};
}

OrderedJson describe(const LiveCounts& live) {
    return {{"nodes", live.nodes},   {"textures", live.textures},   {"textureBytes", live.textureBytes},
            {"tweens", live.tweens}, {"listeners", live.listeners}, {"bodies", live.bodies}};
}

}  // namespace

// Both limits are inclusive and leave out the command's name: `tap X Y` counts as two.
struct Driver::Verb {
    std::string_view name;
    std::size_t minArguments;
    std::size_t maxArguments;
    void (Driver::*run)(const Command&);
    std::string_view usage;
};

// The lookup, the argument check and the help text read this one table, so a new command needs a
// row here and a member function.
const std::vector<Driver::Verb>& Driver::verbs() {
    static const std::vector<Verb> table = {
        {"wait", 1, 1, &Driver::wait, "wait SECONDS"},
        {"until", 1, 2, &Driver::until, "until ClassName|\"text\" [SECONDS]"},
        {"tap", 1, 2, &Driver::tap, "tap X Y|\"text\"|ICON_BTN"},
        {"down", 2, 2, &Driver::down, "down X Y"},
        {"move", 2, 2, &Driver::move, "move X Y"},
        {"up", 2, 2, &Driver::up, "up X Y"},
        {"key", 1, 1, &Driver::key, "key back"},
        {"focus", 1, 1, &Driver::focus, "focus on|off"},
        {"game", 2, 2, &Driver::game, "game ID DIFFICULTY"},
        {"bot", 1, 1, &Driver::bot, "bot on|off"},
        {"monkey", 1, 1, &Driver::monkey, "monkey SECONDS"},
        {"shot", 1, 1, &Driver::shot, "shot FILE.png"},
        {"lose-context", 0, 0, &Driver::loseContext, "lose-context"},
        {"state", 0, 0, &Driver::state, "state"},
    };
    return table;
}

std::string Driver::describeCommands() {
    std::string lines;
    for (const Verb& verb : verbs()) lines += concat("  ", verb.usage, "\n");
    return lines;
}

// The app must be built before the monkey, which holds on to it, and the seed is read from the app
// because `options` has been moved away by then. Flipping the seed's bits gives the monkey a
// different seed from the game's.
Driver::Driver(TestOptions options, std::ostream& output)
    : _output(output), _app(std::move(options)), _monkey(_app, ~_app.options.seed) {
    // Making the context is no part of any frame's time.
    if (_app.options.frameMode != GpuContext::FrameMode::Skip) _app.host().openContext();
    // The hook keeps `this`, so the driver has to stay where it was built.
    _app.aroundFrame = [this](const auto& runFrame) { _frameTimes.measure(runFrame); };
}

int Driver::run(std::istream& script) {
    std::string line;
    for (int number = 1; !_app.runtime().isExiting() && std::getline(script, line); ++number) {
        try {
            // Parsing sits inside the `try` so that a malformed line gets its number as well. An
            // empty command has no first word for `name()` to return, so it must not reach
            // `execute`.
            if (const Command command(line); !command.isEmpty()) execute(command);
        } catch (const std::exception& error) {
            throw std::runtime_error(concat("line ", number, ": ", error.what()));
        }
    }
    return _app.runtime().exitStatus();
}

void Driver::execute(const Command& command) {
    const auto verb = std::ranges::find(verbs(), command.name(), &Verb::name);
    if (verb == verbs().end()) throw std::runtime_error(concat("there is no command '", command.name(), "'"));
    // Checked before the call so that the user sees the usage. A missing argument would otherwise
    // surface as the vector's own out-of-range message.
    if (command.argumentCount() < verb->minArguments || command.argumentCount() > verb->maxArguments)
        throw std::runtime_error(concat("expected ", verb->usage));
    (this->*verb->run)(command);
}

void Driver::until(const Command& command) {
    const std::string& what = command.text(0);
    const double limit = command.argumentCount() > 1 ? command.seconds(1) : TestApp::kDefaultLimitSeconds;
    // Quotes choose the search: `until "Play" 5` waits for a text, `until MainMenu 5` for a class
    // name.
    if (!(command.isQuoted(0) ? _app.untilText(what, limit) : _app.until(what, limit)))
        throw std::runtime_error(concat("'", what, "' did not show within ", limit, " s"));
}

void Driver::tap(const Command& command) {
    if (command.argumentCount() == 2) return _app.tap(command.point());
    command.isQuoted(0) ? _app.tapText(command.text(0)) : _app.tapNamed(command.text(0));
}

void Driver::key(const Command& command) {
    if (command.text(0) != "back") throw std::runtime_error("the only key is 'back'");
    _app.pressBack();
}

void Driver::game(const Command& command) {
    openArcadeGame(_app, toInt32(command.number(0)), toInt32(command.number(1)));
}

// Taking the frame summary empties it, so the times cover the frames since the previous `state`.
void Driver::state(const Command&) {
    const OrderedJson state = {
        {"time", Clock::seconds()},
        {"screen", nameOrNull(_app.screen())},
        {"page", nameOrNull(_app.page())},
        {"texts", _app.texts()},
        {"sounds", SoundManager::playingSounds()},
        {"muted", SoundManager::isMuted()},
        {"lastGame", describe(GameManager::lastPlayed())},
        {"zudoruzes", EpisodeManager::zudoruzCount()},
        {"powerups", EpisodeManager::powerupCount()},
        {"live", describe(liveCounts)},
        {"frameMs", _frameTimes.takeSummary()},
    };
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    // `std::endl` flushes, so a program at the other end of a pipe can read the answer before it
    // sends its next command.
    _output << state.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) << std::endl;
}

}  // namespace vorlax
