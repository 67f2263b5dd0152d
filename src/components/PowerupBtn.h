#pragma once

#include "stavel/core/StateGpu.h"

namespace platform {
class TextField;
}

namespace vorlax {

/// The power-up's square button, with a count on a badge that overhangs its top left corner.
/// It sends `Event::TRIGGERED` when a finger that went down on it lifts, wherever that is.
class PowerupBtn : public StateGpu {
public:
    explicit PowerupBtn(double side);

    int text() const { return _count; }
    void setText(int count);

private:
    void addBadge(Point centre, double side);
    void onTouch(TouchEvent& event);

    Ref<TextField> _countField;
    int _count = 0;
};

}  // namespace vorlax
