#pragma once

#include "platform/core/Bitmap.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"

namespace platform {

class GpuContext;

/// The root of a layer. A touch that hits nothing else lands on it.
class Stage : public Sprite {
public:
    double stageWidth() const;
    double stageHeight() const;

    Color color = 0xFFFFFF;
};

/// One 2D scene with its touches and its clock. It shares the context, so it never clears or presents.
class Layer : public EventDispatcher {
public:
    Layer(GpuContext& gpu, double width, double height);

    Stage& stage();
    Juggler& juggler();

    /// From now until it is disposed, the layer takes the touches given to `broadcastTouch`.
    void start();
    /// The runtime's side: queues a finger's change on every started layer.
    static void broadcastTouch(int id, TouchPhase phase, Point position);

    /// Delivers the queued touches, then the frame events, then moves the juggler.
    void advanceTime(double seconds);
    void render();
    /// Advances by one frame and renders.
    void nextFrame();

    /// A stage-sized picture of one object on the given colour.
    Bitmap snapshot(DisplayObject& object, Color background);

    /// While off, only the first finger down counts.
    static inline bool multitouchEnabled = false;
};

}  // namespace platform
