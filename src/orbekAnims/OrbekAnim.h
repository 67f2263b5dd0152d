#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/OrbitCamera.h"
#include "platform/tween/Tween.h"

namespace vorlax {
using namespace platform;

/// A move of the box and the camera, from wherever they are. It sends "complete" when it is over.
class OrbekAnim : public EventDispatcher {
public:
    /// The pose in which the box hovers behind the menus.
    static constexpr double kHoverY = 15;
    static constexpr double kHoverPan = 180;
    static constexpr double kHoverTilt = 15;
    static constexpr double kHoverDistance = 140;

    /// Starts the move. Without a box, the camera moves alone.
    void init(Ref<Mesh> orbek, OrbitCamera& cameraController, double seconds);
    /// Stops the box and the camera where they are; "complete" never comes.
    void purge();

protected:
    virtual void start() = 0;
    void onComplete();

    void moveBoxTo(double y);
    /// Turns the box so that its nearest side faces the camera.
    void squareUpBox();
    /// Its end is the end of the move: unlike the box, the camera is always there.
    TweenBuilder<OrbitCamera> moveCamera(double extraSeconds = 0);

    Ref<Mesh> _orbek;
    Ref<OrbitCamera> _cameraController;
    double _animTime = 0;
};

}  // namespace vorlax
