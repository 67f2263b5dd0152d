#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "platform/scene/TextField.h"

namespace vorlax {

/// A numbered ball, the larger the higher its number. It drifts while free, and stays put once gathered.
class Obj33CountingBall : public Sprite, public IAnimatable {
public:
    static constexpr Material MATERIAL{.elasticity = 1, .friction = 0, .density = 1};

    Obj33CountingBall(Ref<Texture> idleTexture, Ref<Texture> activeTexture);

    void advanceTime(double seconds) override;

    int val() const { return _val; }
    void setVal(int value);
    /// True while the ball is free.
    bool active() const { return _active; }
    void setActive(bool active);

    /// Sends a free ball off in a random direction.
    void release();
    /// Moves the body, not the picture.
    void setPos(Point to) { _body->position = to; }
    /// Glides the picture there; the body joins it on arrival.
    void glideTo(Point slot, std::function<void()> onArrival);

    const Ref<Body>& body() const { return _body; }
    double diameter() const { return _side * scaleX; }

private:
    void fitBody();

    double _side;
    Ref<Texture> _idleState;
    Ref<Texture> _activeState;
    Ref<Image> _graphic;
    Ref<TextField> _numField;
    Ref<Body> _body = make<Body>();
    int _val = 0;
    bool _active = true;
    bool _isGliding = false;
};

}  // namespace vorlax
