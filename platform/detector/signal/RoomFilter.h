#pragma once

#include "platform/detector/signal/Spectrum.h"

namespace mark {

/// The matched filter for a noisy measurement of a room's response, whose strongest arrival is at `lag`.
/// It gathers the echoes back into one peak, trusting each as far as it stands above the noise.
Spectrum roomFilter(const Spectrum& response, int lag);

/// The filter for the arrival at `lag` alone: all that stays the same while the microphone moves.
Spectrum directFilter(const Spectrum& response, int lag);

}  // namespace mark
