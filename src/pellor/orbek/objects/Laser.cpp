/*
 * Lays the beam and then the glow over it, both stretched to the length and turned upright, and
 * keeps the glow pulsing.
 */
#include "pellor/orbek/objects/Laser.h"

#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {

Laser::Laser(const Ref<Texture>& beam, const Ref<Texture>& glow, double length, double thickness) {
    for (const auto& texture : {beam, glow}) {
        const auto line = centredImage(texture);
        line->scaleX = length / texture->width();
        // Dividing by the beam's height for both keeps the glow's overhang in proportion.
        line->scaleY = thickness / beam->height();
        line->rotation = toRadians(90);
        addChild(line);
    }
    tween(getChildAt(1), 0.4).alpha(0).scaleY(0).ease(Ease::rough(4, 40)).repeat(Tween::kForever).yoyo();
}

}  // namespace vorlax
