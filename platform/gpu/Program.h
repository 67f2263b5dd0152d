#pragma once

#include "platform/gpu/GlHandle.h"

namespace platform {

/// A linked pair of shaders. After a lost context it is linked again when next used.
class Program {
public:
    /// The sources leave out the version and the precision, and have to outlive the program. Throws with the
    /// driver's message when they fail.
    Program(const char* vertexSource, const char* fragmentSource);

    void use() const;
    int uniform(const char* name) const;

private:
    void link() const;

    const char* _vertexSource;
    const char* _fragmentSource;
    mutable GlHandle _program;
};

}  // namespace platform
