/*
 * Walks display objects, combining each one's placement, alpha and blend mode with its parent's,
 * and writes the resulting quads into the batcher. Filters and clips are dealt with on the way, a
 * filter by calling back into `paintUnfiltered`. While a recording is under way, the same walk
 * stores steps instead, and `replay` later sends them through the same methods under a new state.
 */
#include "platform/scene/Painter.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/GpuContext.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Sprite.h"

namespace platform {
namespace {

// Null means no clip at all, whereas an empty rectangle hides everything. The pointer leads into
// the sprite's own `clipRect`.
const Rectangle* clipOf(const DisplayObject& object) {
    const Sprite* sprite = object.asSprite();
    return sprite && sprite->clipRect ? &*sprite->clipRect : nullptr;
}

QuadVertices showingRegion(QuadVertices quad, const Rectangle& region) {
    for (Vertex& vertex : quad) {
        // With a region from 0.25 and 0.5 wide, u = 1 becomes 0.75.
        vertex.u = static_cast<float>(region.x + vertex.u * region.width);
        vertex.v = static_cast<float>(region.y + vertex.v * region.height);
    }
    return quad;
}

/// Cosine and sine, true to a few parts in a million: far below a pixel, and several times quicker than the
/// library's, which is a third of the cost of a turning sprite.
Point quickDirection(double angle) {
    // Adding this and taking it away again rounds to a whole number.
    constexpr double kRounder = 0x1.8p52;
    const double turns = angle * (1 / (2 * kPi));
    // The fraction of a turn times pi is half the angle, within a quarter turn either way, where
    // the short polynomials hold. For 5/2 pi, 1.25 turns leave 0.25, so h is pi/4 and the doubling
    // formulas below give (0, 1). Floating-point reordering by the compiler would cancel the
    // rounding.
    const double h = (turns - (turns + kRounder - kRounder)) * kPi;
    const double h2 = h * h;
    const double h4 = h2 * h2;
    const double sine = h * (0.9999966159 - 0.1666482838 * h2 + h4 * (0.0083063252 - 0.0001836365 * h2));
    const double cosine =
        0.9999999535 - 0.4999990535 * h2 + h4 * (0.0416635847 - 0.0013853704 * h2 + 0.0000231539 * h4);
    return {2 * cosine * cosine - 1, 2 * sine * cosine};
}

Matrix placement(const DisplayObject& object) {
    if (object.skewX != 0 || object.skewY != 0) return object.transformationMatrix();
    const Point across = object.rotation == 0 ? Point{1, 0} : quickDirection(object.rotation);
    Matrix m{object.scaleX * across.x, object.scaleX * across.y, -object.scaleY * across.y,
             object.scaleY * across.x};
    // Puts the pivot at x, y: with scale 2, pivot 10 and x 100, tx is 80, and local 10 lands at 20
    // + 80 = 100.
    m.tx = object.x - m.a * object.pivotX - m.c * object.pivotY;
    m.ty = object.y - m.b * object.pivotX - m.d * object.pivotY;
    return m;
}

}  // namespace

Painter::Painter(GpuContext& gpu) : _gpu(gpu), _batcher(gpu.batcher()) {}

void Painter::paintObject(DisplayObject& object, const PaintState& parentState) {
    // Written this way round, the test also drops a NaN alpha.
    if (!object.visible || !(object.alpha > 0)) return;
    const double alpha = std::min(object.alpha, 1.0);
    paintPlaced(object, parentState.nest({placement(object), alpha, object.blendMode}));
}

void Painter::paintPlaced(DisplayObject& object, const PaintState& state) {
    const bool filtered = object.filter && !object.filter->isDisposed();
    if (_recording && (filtered || clipOf(object))) {
        // The object's placement is fixed here, but its content, filter and clip are read afresh
        // at each replay.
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

    // A copy, because `surface()` is a reference to what `setSurface` changes, and the old surface
    // must be restored afterwards.
    const Surface outer = surface();
    Surface clipped = outer;
    clipped.clip = state.transform.apply(*clip).intersection(outer.clip);
    if (clip->isEmpty() || clipped.clip.isEmpty()) return;
    _batcher.setSurface(clipped);
    object.paint(*this, state);
    _batcher.setSurface(outer);
}

void Painter::paintQuad(const QuadVertices& quad, const Brush& brush, const PaintState& state) {
    // A texture that is part of a larger one is drawn from the whole, with wrapping off, since
    // repeating would run into its neighbours. This comes before recording, so steps already hold
    // the final coordinates.
    if (Texture* whole = brush.texture ? brush.texture->whole() : nullptr) {
        return paintQuad(showingRegion(quad, brush.texture->region()),
                         {whole, brush.smoothing, false, brush.blendMode}, state);
    }
    if (_recording) return _recording->steps.push_back({quad, brush, brush.texture, state});

    BlendMode mode = brush.blendMode == BlendMode::Auto ? state.blendMode : brush.blendMode;
    // Without blending, a fading picture would darken instead of letting through what lies beneath.
    if (mode == BlendMode::None && state.alpha < 1) mode = BlendMode::Normal;

    QuadVertices& placed = _batcher.addQuad({brush.texture, brush.smoothing, brush.wrap, mode});
    // A copy, because the compiler cannot know that writing a vertex leaves the state alone.
    const Matrix transform = state.transform;
    placed = quad;
#pragma GCC unroll 4
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Point to = transform.apply(Point{quad[corner].x, quad[corner].y});
        placed[corner].x = static_cast<float>(to.x);
        placed[corner].y = static_cast<float>(to.y);
    }
    if (state.alpha >= 1) return;
    for (Vertex& vertex : placed) vertex.color = faded(vertex.color, state.alpha);
}

// Steps are appended without clearing old ones. The outer recording is put back at the end, so a
// flattened sprite can be recorded inside another.
void Painter::record(const std::vector<Ref<DisplayObject>>& objects, Recording& recording) {
    Recording* outer = std::exchange(_recording, &recording);
    for (const Ref<DisplayObject>& object : objects) paintObject(*object, {});
    recording.isTaken = true;
    _recording = outer;
}

void Painter::replay(const Recording& recording, const PaintState& state) {
    for (const Recording::Step& step : recording.steps) {
        if (step.liveObject) {
            // If another recording is under way, this stores the object there again instead of
            // drawing it.
            paintPlaced(*step.liveObject, state.nest(step.state));
        } else {
            paintQuad(step.quad, step.brush, state.nest(step.state));
        }
    }
}

}  // namespace platform
