/*
 * Finds the bot for a game by its dynamic type. `makeBot` goes through a table of `botIfSuited`
 * instances, one for each bot class, and gives back the first bot that one of them makes, or null
 * when the game suits none.
 */
#include "tests/bots/Bot.h"
#include "tests/bots/CatapultBots.h"
#include "tests/bots/FlightBots.h"
#include "tests/bots/Game31Bot.h"
#include "tests/bots/Game33Bot.h"
#include "tests/bots/Game34Bot.h"
#include "tests/bots/Game63Bot.h"
#include "tests/bots/Game70Bot.h"
#include "tests/bots/HockeyBot.h"
#include "tests/bots/PuzzleBots.h"

namespace vorlax {
namespace {

// The cast also accepts classes derived from the bot's `Game`, so if two entries suit one game,
// the earlier in the table wins.
template <class GameBot>
std::unique_ptr<Bot> botIfSuited(AbstractGame& game) {
    auto* suited = dynamic_cast<typename GameBot::Game*>(&game);
    return suited ? std::make_unique<GameBot>(*suited) : nullptr;
}

// clang-format off
constexpr std::unique_ptr<Bot> (*kBots[])(AbstractGame&) = {
    botIfSuited<Game11Bot>,
    botIfSuited<Game12Bot>,
    botIfSuited<Game13Bot>,
    botIfSuited<Game14Bot>,
    botIfSuited<Game21Bot>,
    botIfSuited<Game22Bot>,
    botIfSuited<Game41Bot>,
    botIfSuited<Game43Bot>,
    botIfSuited<Game44Bot>,
    botIfSuited<Game61Bot>,
    botIfSuited<Game64Bot>,
    botIfSuited<Game31Bot>,
    botIfSuited<Game33Bot>,
    botIfSuited<Game34Bot>,
    botIfSuited<Game70Bot>,
    botIfSuited<HockeyBot>,
    botIfSuited<Game63Bot>,
};
// clang-format on

}  // namespace

std::unique_ptr<Bot> makeBot(AbstractGame& game) {
    for (const auto make : kBots) {
        if (auto bot = make(game)) return bot;
    }
    return nullptr;
}

}  // namespace vorlax
