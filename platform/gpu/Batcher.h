#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/gpu/BlendMode.h"
#include "platform/gpu/Program.h"
#include "platform/gpu/RenderTarget.h"
#include "platform/gpu/Surface.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Vertex.h"

namespace platform {

/// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
using ColorMatrix = std::array<double, 20>;

/// What quads have to share to be drawn in one call.
struct Brush {
    /// None draws plain colour.
    Texture* texture = nullptr;
    Smoothing smoothing = Smoothing::Bilinear;
    bool wrap = false;
    BlendMode blendMode = BlendMode::Auto;

    bool operator==(const Brush&) const = default;
};

/// Gathers quads, in stage coordinates, and draws each run that shares a brush with one call.
class Batcher {
public:
    /// The widest blur, as a standard deviation in texels, that one pass draws smoothly.
    static constexpr double kMaxBlurSigma = 3;

    Batcher();

    const Surface& surface() const { return _surface; }
    void setSurface(const Surface& surface);
    /// Fills the surface's clip.
    void clear(Pixel color);

    /// Room for one more quad, to be filled in at once.
    QuadVertices& addQuad(const Brush& brush) {
        if (brush != _brush || _count == _quads.size()) startRun(brush);
        return _quads[_count++];
    }
    void flush();

    /// Replaces the surface's picture with `source`, blurred by `sigma` texels along the unit vector `axis`.
    void drawBlurred(const RenderTarget& source, Point axis, double sigma);
    void drawRecolored(const RenderTarget& source, const Rectangle& area, const ColorMatrix& matrix,
                       double alpha, BlendMode blendMode);

private:
    void startRun(const Brush& brush);
    void use(const Program& program, BlendMode blendMode) const;
    void submit(const QuadVertices* quads, std::size_t count);

    Program _textured;
    Program _plain;
    // Compiled on first use, which keeps them out of the start-up.
    std::optional<Program> _blur;
    std::optional<Program> _recolor;
    GlHandle _layout{GlHandle::Kind::VertexArray};
    GlHandle _vertices{GlHandle::Kind::Buffer};
    GlHandle _indices{GlHandle::Kind::Buffer};

    Surface _surface;
    Brush _brush;
    std::vector<QuadVertices> _quads;
    std::size_t _count = 0;
    std::size_t _ringOffset = 0;
};

}  // namespace platform
