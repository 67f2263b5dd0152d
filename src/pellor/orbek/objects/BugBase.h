#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "pellor/orbek/objects/AbstractClip.h"

namespace vorlax {

/// Makes a bug's picture.
using BugClass = Ref<AbstractClip> (*)();

/// An air-hockey obstacle. It deflects the ball and other bugs, and passes through everything else.
class BugBase : public Sprite, public IAnimatable {
public:
    explicit BugBase(BugClass pictureClass);

    /// Starts or schedules the first movement. A constructor cannot reach the overrides, so whoever builds
    /// the bug calls it.
    virtual void setBehaviour() {}
    void advanceTime(double) override { setPosition(_body->position); }

    const Body& body() const { return *_body; }

protected:
    Ref<AbstractClip> _bug;
    Ref<Body> _body;
};

}  // namespace vorlax
