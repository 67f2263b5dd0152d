/*
 * Sets up a 3D view with a textured cube and, on request, a tiled floor, and draws it frame by
 * frame. `init` has to come first, because the view exists only from then on and drawing, camera
 * access and adding meshes go through its `value()`, which throws while it is empty. The box and
 * the walkway are each held once, so building one that is still there does nothing. `run` keeps a
 * single current animation and retires the old one before the new one starts.
 */
#include "managers/OrbekManager.h"

#include "states/RenderManager.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {
namespace {

constexpr Color kAmbientColor = 0x8AD4FF;
constexpr double kAmbientStrength = 0.4;

constexpr double kBoxSide = 60;
// The speed follows the frame rate: a full turn takes 360 / 0.2 = 1800 frames.
constexpr double kSpinDegreesPerFrame = 0.2;

constexpr double kWalkwayWidth = 60;
constexpr double kWalkwayLength = 3000;
constexpr double kWalkwayTileSide = 10;
constexpr double kWalkwayY = -20;
constexpr double kWalkwayZ = 1510;
constexpr double kWalkwayGoneZ = 10000;
constexpr double kWalkwayOutSeconds = 1;

Ref<Texture> opaqueTexture(std::string_view frame, bool mipMaps = false) {
    return SpritesheetManager::getObjectByName("common", frame, /*powTwo=*/false, /*transparent=*/false,
                                               /*cache=*/true, mipMaps)
        .texture();
}

}  // namespace

void OrbekManager::init(RenderManager& renderManager) {
    init(renderManager.gpuProxy());
}

void OrbekManager::init(GpuContext& gpu) {
    create();
    View3D& view = self()._view.emplace(gpu);
    view.light.ambientColor = kAmbientColor;
    view.light.ambient = kAmbientStrength;
    view.camera().panAngle = OrbekAnim::kHoverPan;
    view.camera().tiltAngle = OrbekAnim::kHoverTilt;
    view.camera().distance = OrbekAnim::kHoverDistance;

    addOrbek();
    orbek()->y = OrbekAnim::kHoverY;
    // The flag is static and outlives the manager object, so a new start has to set it again.
    autoSpin = true;
    self().dispatchEventWith(Event::COMPLETE);
}

EventDispatcher& OrbekManager::eventDispatcher() {
    create();
    return self();
}

void OrbekManager::addOrbek() {
    if (orbek()) return;
    self()._orbek =
        Mesh::cube(kBoxSide, {opaqueTexture("tempOrbek_diffuse.jpg"), opaqueTexture("tempOrbek_specular.png"),
                              opaqueTexture("tempOrbek_normal.png")});
    self()._view.value().add(orbek());
}

void OrbekManager::removeOrbek() {
    disposeAndClear(self()._orbek);
}

void OrbekManager::buildWalkway() {
    if (walkway()) return;
    const Ref<Texture> tile = opaqueTexture("yellow_floortile.png", true);
    tile->repeat = true;
    // The third argument is 60 / 10 = 6 by 3000 / 10 = 300, the number of tiles across and along,
    // which is why the texture has to repeat.
    self()._walkway = Mesh::plane(kWalkwayWidth, kWalkwayLength,
                                  Point{kWalkwayWidth, kWalkwayLength} / kWalkwayTileSide, {tile});
    walkway()->y = kWalkwayY;
    walkway()->z = kWalkwayZ;
    self()._view.value().add(walkway());
}

void OrbekManager::animOutWalkway() {
    // A second tween would take over from the first, and put the removal off.
    if (!walkway() || isTweening(walkway())) return;
    // The reference stays until the tween completes, so `buildWalkway` does nothing during that
    // second.
    tween(walkway(), kWalkwayOutSeconds)
        .to(walkway()->z, kWalkwayGoneZ)
        .ease(Ease::linear)
        .onComplete(&self(), [] { disposeAndClear(self()._walkway); });
}

void OrbekManager::nextFrame() {
    if (orbek() && autoSpin) orbek()->rotationY += kSpinDegreesPerFrame;
    self()._view.value().render();
}

void OrbekManager::run(const Ref<OrbekAnim>& anim, double seconds) {
    if (const Ref<OrbekAnim> previous = std::exchange(self()._anim, anim)) {
        previous->purge();
        previous->dispose();
    }
    anim->init(orbek(), cameraController(), seconds);
}

}  // namespace vorlax
