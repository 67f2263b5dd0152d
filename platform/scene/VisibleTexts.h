#pragma once

#include <vector>

#include "platform/scene/Layer.h"

namespace platform {

/// The texts that can be seen, topmost first, each with the part of its stage bounds that shows. Texts that
/// are invisible, transparent, clipped away or off the stage are left out; texts that are covered are not.
std::vector<DrawnText> visibleTexts(const Stage& stage);

}  // namespace platform
