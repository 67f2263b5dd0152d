#pragma once

#include "components/StatusDial.h"

namespace vorlax {

/// A bar with a status dial in its middle, a strip from the dial to either end, and a line of text on the
/// right.
class DialBar : public StateGpu {
public:
    static constexpr double kDesignHeight = 55;

    DialBar(Ref<StatusDial> dial, double barWidth, double barHeight);

    Ref<TextField> infoText;

protected:
    /// The left strip, as far as the dial's edge.
    const Rectangle& leftArea() const { return _leftArea; }

    Ref<StatusDial> _dial;

private:
    /// Adds a strip, behind everything, that is just longer than `span`.
    Ref<Image> addStretcher(double span);

    Rectangle _leftArea;
};

}  // namespace vorlax
