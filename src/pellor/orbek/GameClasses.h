#pragma once

#include <string_view>

#include "platform/core/Object.h"

namespace vorlax {
using namespace platform;

class AbstractGame;
class WorldDO;

/// Builds a mini-game for a world, with a time limit in seconds.
using GameClass = Ref<AbstractGame> (*)(Ref<WorldDO> world, int duration);

/// The class of that name, such as "Game11Catapult"; none for an unknown name.
GameClass findGameClass(std::string_view name);

}  // namespace vorlax
