#pragma once

#include <memory>
#include <vector>

#include "platform/gpu/Texture.h"
#include "stavel/core/Manager.h"

namespace vorlax {

/// One backdrop for each world, as high as the stage.
class BackgroundManager : public Manager<BackgroundManager> {
public:
    using Manager::Manager;

    static constexpr const char* kInstantiationError =
        "Error: Instantiation failed: This Class is a Singleton.";
    static constexpr int kWorldCount = 7;

    /// Starts drawing the backdrops on other threads; only the first call counts. The sooner it follows the
    /// loading of the symbol library "backgrounds", the less the first frame has to wait.
    static void init();

    static bool hasWorld(int worldID) { return worldID >= 1 && worldID <= kWorldCount; }
    /// The backdrop of a world, counted from 1, which becomes the current one. None for an unknown world.
    static Ref<Texture> getBG(int worldID);
    /// World 1's until another is chosen.
    static Ref<Texture> currentBG();

private:
    class Drawing;

    struct Backdrop {
        /// Present until the texture is made.
        std::shared_ptr<Drawing> drawing;
        Ref<Texture> texture;
    };

    Ref<Texture> textureOf(int worldID);

    std::vector<Backdrop> _backdrops;
    int _currentWorld = 1;
};

}  // namespace vorlax
