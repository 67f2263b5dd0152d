#pragma once

#include "components/DialBar.h"

namespace vorlax {

/// The bar under the play-along pages: the status dial and a line of text.
class PlayAlong_BottomBar : public DialBar {
public:
    PlayAlong_BottomBar(double barWidth, double barHeight);

    void changeInfoText(std::string value);

    const Ref<StatusDial> spinner;
};

}  // namespace vorlax
