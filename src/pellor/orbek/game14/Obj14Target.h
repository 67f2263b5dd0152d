#pragma once

#include <functional>

#include "pellor/orbek/objects/CatapultBullet.h"

namespace vorlax {

/// A hole that catches one tick and holds it for as long as the tick lives.
class Obj14Hole : public Image {
public:
    static constexpr std::string_view BULLET_ADDED = "bullet_added";
    static constexpr std::string_view BULLET_REMOVED = "bullet_removed";

    Obj14Hole(const Ref<Texture>& texture, Point stagePosition);

    const Ref<CatapultBullet>& bullet() const { return _bullet; }
    void setBullet(CatapultBullet& tick);
    Point stagePosition() const { return _body->position; }
    /// How near a tick's edge must come to the middle of the hole to drop in.
    double catchRadius() const { return _body->shapes().front().radius; }

private:
    Ref<Body> _body;
    Ref<CatapultBullet> _bullet;
};

/// The disc with its ring of holes.
class Obj14Target : public Sprite {
public:
    /// `onChange` follows every change of the number of filled holes.
    Obj14Target(Ref<Texture> discTexture, const Ref<Texture>& holeTexture, int holeCount,
                const std::function<void()>& onChange);

    /// The holes that hold a tick.
    int getTotal() const;
    /// The hole that holds this tick, or none.
    Obj14Hole* holeOf(const CatapultBullet& tick) const;
    const std::vector<Ref<Obj14Hole>>& holes() const { return _holes; }

private:
    std::vector<Ref<Obj14Hole>> _holes;
};

}  // namespace vorlax
