#pragma once

#include <array>

#include "pellor/orbek/game41/Obj41PhysBall.h"
#include "platform/scene/Filters.h"

namespace vorlax {

/// A disc with a bug under a lens, which the player drags about.
class Obj41Symbol : public Obj41PhysBall {
public:
    static constexpr std::string_view BALL_DROPPED = "ball_droppped";
    /// Plain, amber (in the code, but elsewhere), green and red.
    enum State { STATE_NORMAL, STATE_USED, STATE_CORRECT, STATE_INCORRECT };

    /// What all the discs of a game share.
    struct Art {
        Art();

        /// Both by `State`.
        std::array<Ref<Texture>, 4> faces;
        std::array<Ref<Filter>, 4> glows;
        Ref<Texture> lens;
    };

    Obj41Symbol(int number, Point centre, double size, const Art& art);

    /// Amber and red wear off by themselves.
    void changeState(State state);
    State state() const { return _state; }
    double restingScale() const { return _restingScale; }

    void glideTo(Point place);
    void lockAt(Point place);
    /// Floats away from a point, pulsing.
    void ejectFrom(Point origin);
    void pulse(double peakScale);
    /// Only the round disc takes touches: the corners of its square are left to what is drawn there.
    DisplayObject* hitTest(Point local, bool forTouch = false) override;

    const int num;

private:
    void onTouch(TouchEvent& event);

    Art _art;
    State _state = STATE_NORMAL;
    double _restingScale = 1;
    Ref<Tween> _glide;
    Ref<Tween> _pulse;
};

}  // namespace vorlax
