#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// An episode's six holes, in two rows, with a Zudoruz in each of the first `numTicks`.
class EpisodeTickHolder : public StateGpu {
public:
    EpisodeTickHolder(int numTicks, const Ref<Texture>& tickHoleTex, const Ref<Texture>& tickTex);

private:
    void addAtHole(int hole, const Ref<Texture>& texture, double side);
};

}  // namespace vorlax
