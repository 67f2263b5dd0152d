/*
 * Makes textures with a framebuffer around them and keeps them in a pool for reuse. A target is
 * lent by `borrow`, returned by `giveBack`, and freed by `endFrame` once it has gone unborrowed
 * for long enough.
 */
#include "platform/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/gpu/Texture.h"

namespace platform {
namespace {

/// Sizes come in steps, so that an object that turns or grows keeps finding a target.
constexpr int kSizeStep = 32;
constexpr int kMaxIdleFrames = 120;

// Zero or less counts as 1. So 0 and 32 both give 32, and 33 gives (33 + 31) / 32 * 32 = 64.
int roundedUp(int size) {
    return (std::max(size, 1) + kSizeStep - 1) / kSizeStep * kSizeStep;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    setSampling(Smoothing::Bilinear, false);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

RenderTarget& RenderTargetPool::borrow(int width, int height) {
    width = roundedUp(width);
    height = roundedUp(height);
    auto entry = std::ranges::find_if(_entries, [&](const Entry& candidate) {
        return !candidate.lent && candidate.target.width == width && candidate.target.height == height;
    });
    // A list, because borrowers hold references that have to survive other entries coming and
    // going.
    if (entry == _entries.end()) entry = _entries.insert(entry, {RenderTarget(width, height)});
    entry->lent = true;
    entry->idleFrames = 0;
    return entry->target;
}

void RenderTargetPool::giveBack(const RenderTarget& target) {
    for (Entry& entry : _entries) {
        if (&entry.target == &target) entry.lent = false;
    }
}

void RenderTargetPool::endFrame() {
    // The count restarts at each `borrow`, so the 121st `endFrame` after it frees the target.
    _entries.remove_if([](Entry& entry) { return ++entry.idleFrames > kMaxIdleFrames; });
}

}  // namespace platform
