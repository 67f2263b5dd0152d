/*
 * Walks the display tree from the stage down, passing the accumulated transform and clip rectangle
 * to each child, and gathers texts parent before child. The finished list is then reversed, so
 * that texts gathered last come first.
 */
#include "platform/scene/VisibleTexts.h"

#include <algorithm>

namespace platform {
namespace {

void gather(const DisplayObject& object, const Matrix& parentTransform, Rectangle clip,
            std::vector<DrawnText>& texts) {
    if (!object.visible || !(object.alpha > 0)) return;
    const Matrix transform = object.transformationMatrix().then(parentTransform);
    for (DrawnText& drawn : object.ownTexts()) {
        drawn.bounds = transform.apply(drawn.bounds).intersection(clip);
        if (!drawn.bounds.isEmpty()) texts.push_back(std::move(drawn));
    }
    if (const Sprite* sprite = object.asSprite()) {
        // Changes only this call's copy of the clip, after the sprite's own texts were cut, so it
        // narrows the children but not the siblings.
        if (sprite->clipRect) clip = transform.apply(*sprite->clipRect).intersection(clip);
        for (const Ref<DisplayObject>& child : sprite->children()) gather(*child, transform, clip, texts);
    }
}

}  // namespace

std::vector<DrawnText> visibleTexts(const Stage& stage) {
    std::vector<DrawnText> texts;
    gather(stage, {}, {0, 0, stage.stageWidth(), stage.stageHeight()}, texts);
    std::ranges::reverse(texts);
    return texts;
}

}  // namespace platform
