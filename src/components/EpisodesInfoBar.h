#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The band across the top of the achievements, with the Zudoruzes earned and the power-ups available.
class EpisodesInfoBar : public StateGpu {
public:
    EpisodesInfoBar(const Ref<Texture>& zudoruzTex, const Ref<Texture>& powerupTex);

private:
    /// Centres an icon, a label and a count in the half of the band that starts at `left`.
    /// `labelMargin`, in design pixels, is kept free to the right of the label.
    void addCounter(double left, const Ref<Texture>& picture, const std::string& label, int count,
                    double labelMargin);
};

}  // namespace vorlax
