#pragma once

#include "platform/gpu/GlHandle.h"

namespace platform {

/// A linked pair of shaders.
class Program {
public:
    /// The sources leave out the version and the precision. Throws with the driver's message when they fail.
    Program(const char* vertexSource, const char* fragmentSource);

    void use() const;
    int uniform(const char* name) const;

private:
    GlHandle _program{GlHandle::Kind::Program};
};

}  // namespace platform
