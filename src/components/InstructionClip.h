#pragma once

#include "Engine.h"
#include "platform/scene/MovieClip.h"

namespace vorlax {

class GameDO;

/// The pictures that show how a game is played, looping at one a second. None unless the sheet "instructions"
/// is loaded and has them all.
Ref<MovieClip> instructionClip(const GameDO& gameDO);

}  // namespace vorlax
