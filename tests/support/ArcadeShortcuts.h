#pragma once

#include "tests/support/TestApp.h"

// Ways into the arcade that skip the warp and the carousel, and leave everything as those would have.
// They wait for the start-up to finish, and throw when there is no such world or difficulty.
namespace vorlax {

/// Makes it the world being visited; no screen is opened.
void visitWorld(TestApp& app, int worldID);

/// Opens the runner on a difficulty, locked or not. An Extreme one goes by its own id or its game's.
void openArcadeGame(TestApp& app, int gameID, int difficultyID);

}  // namespace vorlax
