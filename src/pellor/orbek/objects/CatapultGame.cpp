/*
 * Puts a catapult into a physics game: builds it from tunable values, ties its ticks to the game's
 * start and end, and helps with layering and contacts. `createPlayers` has to run before `stop` or
 * `purge`, which use the catapult without a check.
 */
#include "pellor/orbek/objects/CatapultGame.h"

#include "pellor/orbek/objects/Obj11Floor.h"
#include "pellor/orbek/objects/TickGold.h"

namespace vorlax {

void CatapultGame::start() {
    beepOnWallHits(0.05);
    AbstractPhysGame::start();
}

void CatapultGame::stop() {
    _catapult->hideBullets();
    AbstractPhysGame::stop();
}

void CatapultGame::purge() {
    _catapult->hideBullets();
    AbstractPhysGame::purge();
}

void CatapultGame::createPlayers(const Station& defaults) {
    const double maxPull = tuning("catapult_max_pull", defaults.maxPull, 10, 100);
    // Leaves room for the longest pull: with 30 and a design pixel of 2, the base is 70 from the
    // inner edge and the tick can go back 60.
    const Point base(_frame->innerRect().x + (maxPull + 5) * defaults.designPixel.value_or(_sf),
                     half(_stageHeight));

    _platform = add<Image>(sheetTexture("world1", "catapult_bg.png"));
    // The middle of the right edge is the pivot, so the platform extends to the left of the base.
    _platform->pivotX = _platform->width();
    _platform->pivotY = half(_platform->height());
    _platform->scaleToHeight(0.25 * _stageHeight);
    _platform->setPosition(base);

    _catapult = add<Catapult>(0, Catapult::Textures{.column = sheetTexture("world1", "catapult_column.png"),
                                                    .band = sheetTexture("world1", "catapult_band.png"),
                                                    .detail = sheetTexture("world1", "catapult_detail.png"),
                                                    .tick = TickGold::goldTexture()});
    // Has to precede the pull and the pool, which are both measured with it.
    if (defaults.designPixel) _catapult->setDesignPixel(*defaults.designPixel);
    _catapult->setMaxPull(maxPull);
    _catapult->force = tuning("catapult_force", 20, 1, 60);
    _catapult->reloadDelay = tuning("catapult_reload_delay", defaults.reloadDelay, 0, 60);
    _catapult->setPos(base.x, base.y);
    // Comes last, as it may load the first tick straight away, using the base and sizes set above.
    _catapult->createBullets(wholeTuning("total_bullets", defaults.totalBullets, Catapult::kUnlimited, 50),
                             tuning("bullet_life", defaults.bulletLife, 0, 3600));
}

void CatapultGame::createFloor() {
    addChildAt(make<Obj11Floor>(), 0);
}

void CatapultGame::putBelow(Arg<DisplayObject> child, Arg<DisplayObject> above) {
    const int target = _containerGpu->getChildIndex(above);
    // Taking the child out shifts what lies above it down by one. Moving 1 below 4 therefore aims
    // at 3, while moving 5 below 2 aims at 2.
    _containerGpu->setChildIndex(child, _containerGpu->getChildIndex(child) < target ? target - 1 : target);
}

void CatapultGame::onTick(Interaction interaction, physics::CbType other, TickHandler handler) {
    onHero(interaction, other, [handler = std::move(handler)](const Contact& contact) {
        // Other objects, such as `Ball`, share the hero type; they give null here and are ignored.
        if (auto* tick = contact.first.target<CatapultBullet>()) handler(*tick, contact.second);
    });
}

}  // namespace vorlax
