#pragma once

#include "platform/core/Object.h"

namespace vorlax {

/// Sounds that are compiled into the program as classes.
struct S {
    /// A new sound of that class.
    template <class Sound>
    static platform::Ref<Sound> get() {
        return platform::make<Sound>();
    }
};

}  // namespace vorlax
