/*
 * Runs a scene frame by frame: queued touches go out first, then frame events, then the juggler,
 * and rendering follows as a separate step. A static list of started layers connects the scenes to
 * touch input, which is queued by `broadcastTouch` and acted on only in `advanceTime`.
 */
#include "platform/scene/Layer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/ScratchPicture.h"
#include "platform/scene/Painter.h"

namespace platform {
namespace {

std::vector<Layer*> startedLayers;

}  // namespace

DisplayObject* Stage::hitTest(Point local, bool forTouch) {
    // Visibility and touchability matter only to touches; other queries go by geometry.
    if (forTouch && !(visible && touchable)) return nullptr;
    // The bars of a letterboxed window hide whatever waits beside the stage.
    if (!Rectangle{0, 0, _width, _height}.contains(local)) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local, forTouch);
    return hit ? hit : this;
}

Layer::Layer(GpuContext& gpu, double width, double height) : _gpu(gpu), _stage(make<Stage>(width, height)) {}

Layer::~Layer() {
    // The list holds bare pointers, so a layer must leave it before its memory goes.
    std::erase(startedLayers, this);
}

void Layer::start() {
    // Starting twice keeps the layer's place and avoids delivering each touch twice.
    if (!isDisposed() && std::ranges::count(startedLayers, this) == 0) startedLayers.push_back(this);
}

const std::vector<Layer*>& Layer::started() {
    return startedLayers;
}

void Layer::broadcastTouch(int id, TouchPhase phase, Point position) {
    for (Layer* layer : startedLayers) layer->_touches.enqueue(id, phase, position);
}

bool Layer::wantsHandCursorAt(Point position) {
    for (Layer* layer : startedLayers) {
        // The parents are asked as well, so a child inside a button gets the button's hand
        // pointer.
        for (DisplayObject* hit = layer->stage().hitTest(position, true); hit; hit = hit->parent()) {
            if (hit->wantsHandCursor()) return true;
        }
    }
    return false;
}

void Layer::advanceTime(double seconds) {
    _touches.deliver(*_stage, multitouchEnabled);
    sendFrameEvents();
    // A touch or frame listener may have disposed the layer by now.
    if (!isDisposed()) _juggler.advanceTime(seconds);
}

void Layer::render() {
    if (!_gpu.isDrawing()) return;
    Painter(_gpu).paintObject(*_stage, {});
    _gpu.batcher().flush();
}

void Layer::nextFrame() {
    advanceTime(kFrameSeconds);
    render();
}

Bitmap Layer::snapshot(DisplayObject& object, Color background) {
    Bitmap picture(_stage->stageWidth(), _stage->stageHeight(), Pixel::opaque(background));
    if (!_gpu.isDrawing()) return picture;
    const ScratchPicture scratch(_gpu, picture.rect(), 1);
    _gpu.batcher().clear(Pixel::opaque(background));
    // The empty state leaves out the ancestors: the object appears with its own placement, as if
    // directly on an unmoved stage.
    Painter(_gpu).paintObject(object, {});
    picture.copyPixels(_gpu.readPixels(), picture.rect(), {});
    _gpu.batcher().setSurface(_gpu.backBuffer());
    return picture;
}

void Layer::onDispose() {
    std::erase(startedLayers, this);
    _stage->dispose();
    EventDispatcher::onDispose();
}

void Layer::gatherFrameListeners(DisplayObject& object) {
    if (object.hasEventListener(Event::ENTER_FRAME)) _frameListeners.push_back(&object);
    if (const Sprite* sprite = object.asSprite()) {
        for (const Ref<DisplayObject>& child : sprite->children()) gatherFrameListeners(*child);
    }
}

void Layer::sendFrameEvents() {
    // Listeners are gathered before any is called, so that handlers may change the tree without
    // disturbing the walk. Objects they add wait for the next frame.
    _frameListeners.clear();
    gatherFrameListeners(*_stage);
    for (DisplayObject* object : _frameListeners) {
        if (object->stage() == _stage.get()) object->dispatchEventWith(Event::ENTER_FRAME);
    }
}

}  // namespace platform
