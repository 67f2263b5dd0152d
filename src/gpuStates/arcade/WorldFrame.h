#pragma once

#include "components/Frame.h"

// The arcade's screens share one frame: the world card builds it, and each screen shows it in turn.
namespace vorlax {

/// A world's frame at the size of the stage, with its pivot at the middle of its top edge.
Ref<Frame> makeWorldFrame(const Ref<WorldDO>& world, bool isOpen);

/// Makes `world` the one being visited, and hands its frame on. The frame before it is freed.
void enterWorld(const Ref<WorldDO>& world, const Ref<Frame>& frame);

/// Puts the visited world's frame on top of `content`, filling the stage.
Frame& showWorldFrame(Sprite& content);

}  // namespace vorlax
