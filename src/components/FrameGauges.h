#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The time left, as a bar that its frame drains towards the left.
class TimerBar : public StateGpu {
public:
    TimerBar(double width, double height, Color color);

    Ref<Quad> bar;
};

/// One light of a frame's score; it starts dark.
class ScoreSlot : public StateGpu {
public:
    ScoreSlot(double width, double height, Color color);

    void setToggle(bool lit) { _cover->visible = !lit; }
    bool isLit() const { return !_cover->visible; }

private:
    Ref<Quad> _cover;
};

}  // namespace vorlax
