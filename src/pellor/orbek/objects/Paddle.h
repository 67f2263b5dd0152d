#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// The air-hockey bat, which slides sideways with a finger that went down on it.
class Paddle : public Sprite, public IAnimatable {
public:
    /// It stands centred on the point.
    explicit Paddle(Point foot);

    void advanceTime(double seconds) override;
    /// Flashes, unless it is flashing.
    void hit();
    /// The pictures stay where they are.
    void stop();

    int posX() const { return toInt32(_base->x); }
    /// A finger nearer than this to a side of the stage moves nothing.
    static int margin();

private:
    void createBody();
    void onTouch(TouchEvent& event);

    Ref<Image> _base;
    Ref<Image> _flash;
    Ref<Body> _body;
    Ref<PivotJoint> _joint;
};

}  // namespace vorlax
