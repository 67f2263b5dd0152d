#pragma once

#include "components/EpisodeButton.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The achievements page: the two counters, then a card for every episode of both series.
/// It shows things as they stood when it was built.
class Achievements_Episodes : public StateGpu {
public:
    explicit Achievements_Episodes(double maxHeight);

private:
    // These add to `page` from `top` down, and give their lower edge.
    double addTitle(Sprite& page, int season, double top) const;
    double addCards(Sprite& page, int season, double top) const;

    EpisodeSkin _skin;
};

}  // namespace vorlax
