#pragma once

#include "Engine.h"

namespace vorlax {

/// Anything that comes out of the portal: it pops up, drifts, and dies at the edge of the stage at the
/// latest. It is hidden between flights.
class I34TickOrTrick : public Image {
public:
    static constexpr std::string_view DEAD = "dead";
    static constexpr std::string_view COLLECTED = "collected";
    static constexpr std::string_view TOUCHING = "touching";

    virtual std::string_view geName() const = 0;

    bool isTick() const { return _isTick; }
    virtual void setIsTick(bool isTick) { _isTick = isTick; }
    /// Where the platform is.
    void setTargetPosition(Point target) { _target = target; }
    /// How wide it is once it has popped up.
    void setSize(double diameter);

    /// Starts a flight, at so many pixels a frame.
    virtual void release(Point velocity);
    /// One frame of flight.
    virtual void update();
    bool isInFlight() const { return _isActive; }

protected:
    explicit I34TickOrTrick(Ref<Texture> texture);

    /// Only heard during a flight.
    virtual void onTouch(const Touch& touch) = 0;
    void die();

    Point _velocity;
    Point _target;

private:
    double _maxScale = 1;
    bool _isActive = false;
    bool _isTick = false;
};

}  // namespace vorlax
