#pragma once

#include "Engine.h"

namespace vorlax {

/// Something round that floating discs are pushed away from. Speeds are in stage pixels a frame, and the
/// constants below in design pixels, so that the discs drift alike on every screen.
class Obj41PhysBall : public Sprite {
public:
    enum Status { BALL_FLOATING, BALL_HELD, BALL_LOCKED };
    static constexpr double MAX_VEL = 0.5;

    /// Sets it floating in a random direction.
    void setupBall();
    void recordPosition() { _previous = position(); }
    /// Floats on with the movement since the position was last recorded.
    void onRelease();
    /// One frame of floating, bouncing off the edges of the stage.
    void update();
    /// Speeds the two apart if they overlap.
    void push(Obj41PhysBall& other);

    Point velocity;
    Status ballStatus = BALL_FLOATING;

protected:
    /// The picture gives the ball its size.
    Obj41PhysBall(Ref<Texture> texture, Point centre);

    const Ref<Image> _picture;

private:
    double radius() const { return _diameter * scaleX / 2; }

    double _diameter;
    Point _previous;
};

}  // namespace vorlax
