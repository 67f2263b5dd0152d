#pragma once

namespace platform {

/// Owns one OpenGL object. It may be dropped at any time, also with no context current: the object is deleted
/// when the next frame is drawn.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Program };

    GlHandle() = default;
    /// Makes the object in the current context.
    explicit GlHandle(Kind kind);
    GlHandle(GlHandle&& other) noexcept;
    GlHandle& operator=(GlHandle&& other) noexcept;
    ~GlHandle();

    /// 0 when there is no object, or its context has gone.
    unsigned name() const { return _context == _currentContext ? _name : 0; }
    explicit operator bool() const { return name() != 0; }

    static void deleteDropped();
    /// The context is closing and takes its objects with it.
    static void forgetAll();

private:
    static inline int _currentContext = 0;

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    int _context = 0;
};

}  // namespace platform
