/*
 * Points GL's drawing at a framebuffer and turns the clip from stage coordinates into a scissor
 * box in pixels.
 */
#include "platform/gpu/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/core/Numbers.h"

namespace platform {

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(toInt32(viewport.x), toInt32(viewport.y), toInt32(viewport.width), toInt32(viewport.height));

    const auto column = [this](double x) {
        return toInt32(std::round(viewport.x + (x - area.x) * pixelsPerUnit()));
    };
    const auto row = [this](double y) {
        const double share = (y - area.y) / area.height;
        return toInt32(std::round(viewport.y + (bottomUp ? 1 - share : share) * viewport.height));
    };
    const int left = column(clip.left());
    const int width = std::max(column(clip.right()) - left, 0);
    // Counting from the bottom puts the clip's top at the larger row, while `glScissor` wants the
    // lower one and a height that is not negative.
    const auto [firstRow, endRow] = std::minmax({row(clip.top()), row(clip.bottom())});
    glEnable(GL_SCISSOR_TEST);
    // The shaders still run in full, but the scissor lets through one pixel.
    glScissor(left, firstRow, dry ? 1 : width, dry ? 1 : endRow - firstRow);
}

}  // namespace platform
