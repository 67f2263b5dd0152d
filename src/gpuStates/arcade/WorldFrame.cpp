/*
 * Builds the frame, keeps it in `G::frameToPass` and puts it on a screen. `enterWorld` has to come
 * before the first `showWorldFrame`, which uses that frame unchecked.
 */
#include "gpuStates/arcade/WorldFrame.h"

#include "G.h"
#include "dataObjects/WorldDO.h"

namespace vorlax {
namespace {

constexpr double kBackingAlpha = 0.8;

}  // namespace

Ref<Frame> makeWorldFrame(const Ref<WorldDO>& world, bool isOpen) {
    const Frame::Options options{.showBlackBG = true, .enterButton = isOpen, .blackAlpha = kBackingAlpha};
    const auto frame = make<Frame>(world, G::stageWidth, G::stageHeight, options);
    frame->pivotX = half(G::stageWidth);
    return frame;
}

void enterWorld(const Ref<WorldDO>& world, const Ref<Frame>& frame) {
    G::currentWorld = world;
    G::frameToPass = frame;
    frame->dontPurge = true;
}

Frame& showWorldFrame(Sprite& content) {
    // This matches the pivot: on a stage 800 wide, 400 on 400 puts the left edge at 0.
    G::frameToPass->setPosition(half(G::stageWidth), 0);
    content.addChild(G::frameToPass);
    return *G::frameToPass;
}

}  // namespace vorlax
