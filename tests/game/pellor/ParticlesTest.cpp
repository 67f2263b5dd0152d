/*
 * Checks when the shared particle manager accepts bursts, which emitter takes one, and whether it
 * recovers from being disposed. The manager is a single instance that outlives a test, so each
 * test brings it into the state it needs. The core assets have to be loaded before it can be
 * enabled.
 */
#include "pellor/orbek/particles/ParticleManager.h"
#include "pellor/orbek/particles/ParticlePool.h"
#include "platform/scene/Quad.h"
#include "tests/game/pellor/LibraryTest.h"

namespace vorlax {

namespace {

class Particles : public LibraryTest {
protected:
    void loadParticles() {
        putAtlas("1x/core", "particle", "other");
        put("1x/core/particles_tick_collision.xml", R"(<emitter><maxParticles value="1"/></emitter>)");
        loadCore(1);
    }

    // Keeps the emitters in display order, on which the checks of front and back rely.
    std::vector<ParticleSystem*> emitting() {
        std::vector<ParticleSystem*> emitters = findAllBelow<ParticleSystem>(manager);
        std::erase_if(emitters, [](const ParticleSystem* emitter) { return !emitter->isEmitting(); });
        return emitters;
    }

    ParticleManager& manager = ParticleManager::inst();
};

TEST_F(Particles, NothingHappensUntilEnabled) {
    manager.emit(1, 2);
    EXPECT_EQ(manager.numChildren(), 0);
    EXPECT_THROW(manager.init(true), std::runtime_error);
    manager.emit(1, 2);

    loadParticles();
    manager.init(false);
    manager.emit(1, 2);
    EXPECT_EQ(manager.numChildren(), 20);
    EXPECT_TRUE(emitting().empty());
}

TEST_F(Particles, BurstsTakeTheLastIdleEmitterOrAreDropped) {
    loadParticles();
    manager.init(true);
    manager.emit(0, 0, 2);
    for (int x = 0; x < 11; ++x) manager.emit(x, 0);
    // Bursts 0 to 9 take the emitters from the back forwards, the eleventh finds none idle, and
    // type 2 starts none.
    ASSERT_EQ(emitting().size(), 10U);
    EXPECT_EQ(emitting().back()->emitterX, 0);
    EXPECT_EQ(emitting().front()->emitterX, 9);
    app.frames(7);
    EXPECT_TRUE(emitting().empty());

    const auto container = make<Sprite>();
    const auto pool = make<SparksParticles>(*container, 0);
    // A pool asked for 0 emitters still creates five.
    EXPECT_EQ(container->numChildren(), 5);
}

TEST_F(Particles, TheManagerWorksAgainAfterDisposeAndInit) {
    loadParticles();
    stage.addChild(&manager);
    manager.init(true);
    manager.dispose();
    manager.emit(0, 0);
    EXPECT_FALSE(manager.parent());

    // The black quad goes in first, below the manager, so red at (100, 100) can only come from a
    // particle.
    stage.add<Quad>(480, 320, 0x000000);
    stage.addChild(&ParticleManager::inst());
    manager.init(true);
    manager.emit(100, 100, ParticleManager::TYPE_EXPLODE);
    app.frames(3);
    EXPECT_GT(app.shot().pixel(100, 100).r, 100);
}

}  // namespace

}  // namespace vorlax
