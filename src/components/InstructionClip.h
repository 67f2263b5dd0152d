#pragma once

#include "Engine.h"
#include "platform/scene/MovieClip.h"

namespace vorlax {

class GameDO;

/// The pictures that show how a game is played, one a second, in a loop. The sheet "instructions" has to be
/// loaded while it is made.
class InstructionClip : public MovieClip {
public:
    /// It is fitted into `area` and centred there.
    InstructionClip(const GameDO& gameDO, const Rectangle& area);
};

}  // namespace vorlax
