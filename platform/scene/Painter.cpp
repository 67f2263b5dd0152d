#include "platform/scene/Painter.h"

#include "platform/gpu/GpuContext.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Sprite.h"

namespace platform {
namespace {

const Rectangle* clipOf(const DisplayObject& object) {
    const Sprite* sprite = object.asSprite();
    return sprite && sprite->clipRect ? &*sprite->clipRect : nullptr;
}

QuadVertices showingRegion(QuadVertices quad, const Rectangle& region) {
    for (Vertex& vertex : quad) {
        vertex.u = static_cast<float>(region.x + vertex.u * region.width);
        vertex.v = static_cast<float>(region.y + vertex.v * region.height);
    }
    return quad;
}

}  // namespace

Painter::Painter(GpuContext& gpu) : _gpu(gpu), _batcher(gpu.batcher()) {}

void Painter::paintObject(DisplayObject& object, const PaintState& parentState) {
    if (!object.visible || !(object.alpha > 0)) return;
    const double alpha = std::min(object.alpha, 1.0);
    paintPlaced(object, parentState.nest({object.transformationMatrix(), alpha, object.blendMode}));
}

void Painter::paintPlaced(DisplayObject& object, const PaintState& state) {
    const bool filtered = object.filter && !object.filter->isDisposed();
    if (_recording && (filtered || clipOf(object))) {
        _recording->steps.push_back({.state = state, .liveObject = &object});
    } else if (filtered) {
        object.filter->paint(*this, object, state);
    } else {
        paintUnfiltered(object, state);
    }
}

void Painter::paintUnfiltered(DisplayObject& object, const PaintState& state) {
    const Rectangle* clip = clipOf(object);
    if (!clip) return object.paint(*this, state);

    const Surface outer = surface();
    Surface clipped = outer;
    clipped.clip = state.transform.apply(*clip).intersection(outer.clip);
    if (clip->isEmpty() || clipped.clip.isEmpty()) return;
    _batcher.setSurface(clipped);
    object.paint(*this, state);
    _batcher.setSurface(outer);
}

void Painter::paintQuad(const QuadVertices& quad, const Brush& brush, const PaintState& state) {
    if (Texture* whole = brush.texture ? brush.texture->whole() : nullptr) {
        return paintQuad(showingRegion(quad, brush.texture->region()),
                         {whole, brush.smoothing, false, brush.blendMode}, state);
    }
    if (_recording) return _recording->steps.push_back({quad, brush, brush.texture, state});

    BlendMode mode = brush.blendMode == BlendMode::Auto ? state.blendMode : brush.blendMode;
    // Without blending, a fading picture would darken instead of letting through what lies beneath.
    if (mode == BlendMode::None && state.alpha < 1) mode = BlendMode::Normal;

    QuadVertices& placed = _batcher.addQuad({brush.texture, brush.smoothing, brush.wrap, mode});
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vertex& from = quad[corner];
        const Point to = state.transform.apply(Point{from.x, from.y});
        placed[corner] = {static_cast<float>(to.x), static_cast<float>(to.y), from.u, from.v,
                          faded(from.color, state.alpha)};
    }
}

void Painter::record(const std::vector<Ref<DisplayObject>>& objects, Recording& recording) {
    Recording* outer = std::exchange(_recording, &recording);
    for (const Ref<DisplayObject>& object : objects) paintObject(*object, {});
    recording.isTaken = true;
    _recording = outer;
}

void Painter::replay(const Recording& recording, const PaintState& state) {
    for (const Recording::Step& step : recording.steps) {
        if (step.liveObject) {
            paintPlaced(*step.liveObject, state.nest(step.state));
        } else {
            paintQuad(step.quad, step.brush, state.nest(step.state));
        }
    }
}

}  // namespace platform
