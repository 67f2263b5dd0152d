#pragma once

#include <functional>
#include <optional>

#include "orbekAnims/OrbekAnim.h"
#include "platform/scene3d/View3D.h"
#include "stavel/core/Manager.h"

namespace vorlax {

class RenderManager;

/// The 3D scene between the two 2D layers: the box, and the walkway at which it docks.
class OrbekManager : public Manager<OrbekManager> {
public:
    using Manager::Manager;

    /// Needs the sheet "common". Sends "complete" on `eventDispatcher` before it returns.
    static void init(RenderManager& renderManager);
    static void init(GpuContext& gpu);
    /// There from the first call on, so that it can be listened to before `init`.
    static EventDispatcher& eventDispatcher();

    /// None while the box is removed.
    static Mesh* orbek() { return self()._orbek.get(); }
    static Mesh* walkway() { return self()._walkway.get(); }
    static OrbitCamera& cameraController() { return self()._view.value().camera(); }

    static void addOrbek();
    static void removeOrbek();

    /// Replaces the running animation, whose callback then never runs.
    template <std::derived_from<OrbekAnim> Anim>
    static void animOrbek(double seconds) {
        run(make<Anim>(), seconds);
    }
    /// The callback ends with its owner; the animation goes on without it.
    template <std::derived_from<OrbekAnim> Anim>
    static void animOrbek(double seconds, Owner owner, std::function<void()> callback) {
        const Ref<OrbekAnim> anim = make<Anim>();
        anim->once(Event::COMPLETE, owner, std::move(callback));
        run(anim, seconds);
    }

    static void buildWalkway();
    /// Sends the walkway off into the distance and then frees it.
    static void animOutWalkway();

    /// Spins the box by one step and draws the scene.
    static void nextFrame();

    static inline bool autoSpin = true;

private:
    static void run(const Ref<OrbekAnim>& anim, double seconds);

    std::optional<View3D> _view;
    Ref<Mesh> _orbek;
    Ref<Mesh> _walkway;
    Ref<OrbekAnim> _anim;
};

}  // namespace vorlax
