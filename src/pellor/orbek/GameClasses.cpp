/*
 * Looks up a mini-game by its class name and hands back a function that builds it. Each row of the
 * table pairs a name, taken from the type itself with its prefix removed, with a lambda that makes
 * that game. The table is built on the first lookup and kept for the rest of the program, so later
 * calls only search it. A game without a row cannot be found by name.
 */
#include "pellor/orbek/GameClasses.h"

#include <map>
#include <string>

#include "pellor/orbek/game11/Game11Catapult.h"
#include "pellor/orbek/game12/Game12SquareThrow.h"
#include "pellor/orbek/game13/Game13RotatingRocker.h"
#include "pellor/orbek/game14/Game14PushDown.h"
#include "pellor/orbek/game21/Game21Path.h"
#include "pellor/orbek/game22/Game22Memory.h"
#include "pellor/orbek/game31/Game31CogOfDoom.h"
#include "pellor/orbek/game33/Game33MathBalls.h"
#include "pellor/orbek/game34/Game34TickOrTrick.h"
#include "pellor/orbek/game41/Game41CrackTheCode.h"
#include "pellor/orbek/game43/Game43Pairs.h"
#include "pellor/orbek/game44/Game44Lights.h"
#include "pellor/orbek/game51/Game51AirHockey.h"
#include "pellor/orbek/game52/Game52AirHockey.h"
#include "pellor/orbek/game53/Game53AirHockey.h"
#include "pellor/orbek/game54/Game54AirHockey.h"
#include "pellor/orbek/game61/Game61CoinPush.h"
#include "pellor/orbek/game63/Game63TickCount.h"
#include "pellor/orbek/game64/Game64Fly.h"
#include "pellor/orbek/game70/Game70Tickets.h"
#include "stavel/utils/removeClassPrefix.h"

namespace vorlax {
namespace {

template <class Game>
std::pair<const std::string, GameClass> entry() {
    // The lambda captures nothing, so it converts to the plain function pointer that GameClass is.
    return {removeClassPrefix(typeid(Game)), [](Ref<WorldDO> world, int duration) -> Ref<AbstractGame> {
                return make<Game>(world, duration);
            }};
}

}  // namespace

// The map sorts its rows by name, so their order here has no effect. std::less<> lets find compare
// the string_view with the keys without building a string.
GameClass findGameClass(std::string_view name) {
    // clang-format off
    static const std::map<std::string, GameClass, std::less<>> classes{
        entry<Game11Catapult>(),
        entry<Game12SquareThrow>(),
        entry<Game13RotatingRocker>(),
        entry<Game14PushDown>(),
        entry<Game21Path>(),
        entry<Game22Memory>(),
        entry<Game31CogOfDoom>(),
        entry<Game33MathBalls>(),
        entry<Game34TickOrTrick>(),
        entry<Game41CrackTheCode>(),
        entry<Game43Pairs>(),
        entry<Game44Lights>(),
        entry<Game61CoinPush>(),
        entry<Game64Fly>(),
        entry<Game70Tickets>(),
        entry<Game51AirHockey>(),
        entry<Game52AirHockey>(),
        entry<Game53AirHockey>(),
        entry<Game54AirHockey>(),
        entry<Game63TickCount>(),
    };
    // clang-format on
    const auto found = classes.find(name);
    return found != classes.end() ? found->second : nullptr;
}

}  // namespace vorlax
