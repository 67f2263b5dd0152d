#pragma once

namespace platform {

/// `Auto` takes the parent's mode, and is `Normal` at the root.
enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase };

}  // namespace platform
