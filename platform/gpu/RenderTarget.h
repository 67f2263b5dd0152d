#pragma once

#include <list>

#include "platform/gpu/GlHandle.h"

namespace platform {

/// A texture that can be drawn into.
struct RenderTarget {
    RenderTarget(int width, int height);

    int width;
    int height;
    GlHandle texture{GlHandle::Kind::Texture};
    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
};

/// Lends out render targets, so that filters make none in a steady frame.
class RenderTargetPool {
public:
    /// A target of at least that size, the borrower's until `giveBack`. It may change GL's bindings.
    RenderTarget& borrow(int width, int height);
    void giveBack(const RenderTarget& target);
    /// Frees the targets that nobody has wanted for a while.
    void endFrame();

private:
    struct Entry {
        RenderTarget target;
        bool lent = false;
        int idleFrames = 0;
    };

    std::list<Entry> _entries;
};

}  // namespace platform
