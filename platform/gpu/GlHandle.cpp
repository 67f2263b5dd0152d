/*
 * Ties each OpenGL name to the context it was made in and puts deletion off: a destroyed handle
 * only queues its name, and a later call, which needs that context current, deletes what is
 * queued. Losing the context empties the queue and raises the context number, after which older
 * handles read as empty.
 */
#include "platform/gpu/GlHandle.h"

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

auto& dropped() {
    // Never destroyed, because a static texture may let go of its object during exit.
    static auto& objects = *new std::vector<std::pair<GlHandle::Kind, GLuint>>;
    return objects;
}

}  // namespace

GlHandle::GlHandle(Kind kind) : _kind(kind), _context(_currentContext) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlHandle::GlHandle(GlHandle&& other) noexcept
    : _kind(other._kind), _name(std::exchange(other._name, 0)), _context(other._context) {}

GlHandle& GlHandle::operator=(GlHandle&& other) noexcept {
    // The old object leaves with this temporary, which queues it. A handle moved onto itself gets
    // its name back through the swap.
    GlHandle previous(std::move(other));
    std::swap(_kind, previous._kind);
    std::swap(_name, previous._name);
    std::swap(_context, previous._context);
    return *this;
}

GlHandle::~GlHandle() {
    // Names from a closed context are left out, as they could match objects of a new one.
    if (name() != 0) dropped().emplace_back(_kind, _name);
}

void GlHandle::deleteDropped() {
    for (const auto& [kind, name] : dropped()) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    dropped().clear();
}

void GlHandle::forgetAll() {
    dropped().clear();
    ++_currentContext;
}

}  // namespace platform
