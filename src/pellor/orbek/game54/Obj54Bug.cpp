/*
 * Slides the joint's anchor between two heights without end, until popDown kills the tween.
 */
#include "pellor/orbek/game54/Obj54Bug.h"

#include "G.h"

namespace vorlax {
namespace {

constexpr double kSlideSeconds = 2.5;

}  // namespace

void Obj54Bug::release() {
    const int inset = toInt32(0.3 * G::stageWidth);
    const int top = toInt32(0.2 * G::stageHeight);
    const int bottom = toInt32(0.6 * G::stageHeight);
    // On a stage 320 high the left bug goes from 64 to 192, the right one the other way.
    setPos(_isLeft ? inset : G::stageWidth - inset, _isLeft ? top : bottom);
    tween(_joint, kSlideSeconds)
        .to(_joint->worldAnchor.y, _isLeft ? bottom : top)
        .ease(Ease::backInOut)
        .repeat(Tween::kForever)
        .yoyo();
}

}  // namespace vorlax
