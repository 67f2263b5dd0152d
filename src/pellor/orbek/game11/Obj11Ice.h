#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "platform/scene/MovieClip.h"

namespace vorlax {

/// The block of ice that glides up and down, cracks as it is hit and at last shatters.
class Obj11Ice : public Sprite, public IAnimatable {
public:
    static constexpr std::string_view DESTROYED = "ice_destroyed";

    /// It glides between the top and the bottom of `frameRect`.
    Obj11Ice(std::vector<Ref<Texture>> breakFrames, const Rectangle& frameRect);

    void postion(double newX, double newY);
    void move();
    void stop() { killTweensOf(_body); }
    /// Takes one hit.
    void reduceLife();
    void advanceTime(double seconds) override;

    bool isDestroyed() const { return _destroyed; }
    double& yp() { return _body->position.y; }

    /// The hits that it can still take.
    int life = 50;

private:
    void drawBody();
    void shake();
    void shatter();

    Rectangle _frameRect;
    Ref<MovieClip> _picture;
    Ref<Body> _body;
    bool _glidingDown = false;
    bool _destroyed = false;
};

}  // namespace vorlax
