#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// Somewhere to draw: the back buffer or a `RenderTarget`, and the part of the stage that it shows.
struct Surface {
    unsigned framebuffer = 0;
    /// In the framebuffer's own pixels.
    Rectangle viewport;
    /// In stage coordinates, as is `clip`.
    Rectangle area;
    Rectangle clip;
    /// The back buffer counts its rows from the bottom, textures from the top.
    bool bottomUp = false;
    /// Only one pixel is drawn.
    bool dry = false;

    double pixelsPerUnit() const { return viewport.width / area.width; }
    /// Makes it the target of GL's drawing.
    void bind() const;
};

}  // namespace platform
