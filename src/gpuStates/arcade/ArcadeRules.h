#pragma once

namespace vorlax {

/// The world that gathers the Extreme difficulty of every game.
inline constexpr int kExtremeWorldID = 7;

/// A finger that strays further than this, in design pixels, is dragging and no longer tapping.
inline constexpr double kTapSlack = 15;

}  // namespace vorlax
