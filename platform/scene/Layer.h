#pragma once

#include "platform/core/Bitmap.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchProcessor.h"

namespace platform {

class GpuContext;

/// The root of a layer. A touch that hits nothing else lands on it.
class Stage : public Sprite {
public:
    Stage(double width, double height) : _width(width), _height(height) {}

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    DisplayObject* hitTest(Point local, bool forTouch = false) override;

    Color color = 0xFFFFFF;

private:
    Stage* asStage() override { return this; }

    double _width;
    double _height;
};

/// One 2D scene with its touches and its clock. It shares the context, so it never clears or presents.
class Layer : public EventDispatcher {
public:
    Layer(GpuContext& gpu, double width, double height);
    ~Layer() override;

    Stage& stage() { return *_stage; }
    Juggler& juggler() { return _juggler; }

    /// From now until it is disposed, the layer takes the touches given to `broadcastTouch`.
    void start();
    /// The started layers, oldest first.
    static const std::vector<Layer*>& started();
    /// The runtime's side: queues a finger's change on every started layer.
    static void broadcastTouch(int id, TouchPhase phase, Point position);

    /// Whether something that a touch there would reach, on any started layer, asks for the hand pointer.
    static bool wantsHandCursorAt(Point position);

    /// Delivers the queued touches, then the frame events, then moves the juggler.
    void advanceTime(double seconds);
    void render();
    /// Advances by one frame and renders.
    void nextFrame();

    /// A stage-sized picture of one object on the given colour. In a skipped frame it is that colour alone.
    Bitmap snapshot(DisplayObject& object, Color background);

    /// While off, only the first finger down counts.
    static inline bool multitouchEnabled = false;

protected:
    void onDispose() override;

private:
    void gatherFrameListeners(DisplayObject& object);
    void sendFrameEvents();

    GpuContext& _gpu;
    Ref<Stage> _stage;
    Juggler _juggler;
    TouchProcessor _touches;
    /// Kept between frames for its memory only.
    std::vector<DisplayObject*> _frameListeners;
};

}  // namespace platform
