/*
 * Builds the disc from its face and a ring of marks, and the wedges that fade in over its sectors.
 */
#include "pellor/orbek/game44/Obj44Disc.h"

#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

/// In the pixels of the pictures.
constexpr double kMarkInset = 4;

}  // namespace

Obj44Disc::Obj44Disc(Ref<Texture> texture, int targetScore) {
    const Ref<Image> face = centredImage(std::move(texture));
    const Ref<Texture> markTexture = sheetTexture("game44", "segment.png");
    for (int i = 0; i < targetScore; ++i) {
        const Ref<Image> mark = add<Image>(markTexture);
        mark->pivotX = half(mark->width());
        // The pivot lies near the face's radius below the mark's top, so rotation swings the mark
        // round the rim.
        mark->pivotY = half(face->width()) - kMarkInset;
        mark->rotation = toRadians(360.0 / targetScore * i);
    }
    addChild(face);
    flatten();
}

Obj44Light::Obj44Light(Ref<Texture> texture) : Image(std::move(texture)) {
    touchable = false;
    turnOff();
}

void Obj44Light::turnOn() {
    tween(this, 0.2).alpha(1);
}

void Obj44Light::turnOff() {
    // A fade still running would raise the alpha again.
    killTweensOf(this);
    alpha = 0;
    filter = nullptr;
}

}  // namespace vorlax
