#include "managers/BackgroundManager.h"

#include <mutex>

#include "G.h"
#include "platform/core/Log.h"
#include "platform/runtime/Background.h"
#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {

/// Drawn once, by whichever thread gets there first: a worker, or the main thread when it cannot wait.
class BackgroundManager::Drawing {
public:
    explicit Drawing(classic::Clip art) : _art(std::move(art)) {
        _art.scaleToHeight(G::stageHeight);
        // On a very wide stage it loses its bottom rather than leave a black strip at the side.
        if (_art.width() < G::stageWidth) _art.scaleToWidth(G::stageWidth);
        _size = {G::stageWidth, G::stageHeight};
    }

    void draw() {
        const std::lock_guard lock(_mutex);
        if (std::exchange(_isDrawn, true)) return;
        Bitmap bitmap(_size.x, _size.y, Pixel::opaque(0x000000));
        _art.drawInto(bitmap);
        _picture = Rgb565Picture::dithered(bitmap);
    }

    Rgb565Picture take() {
        draw();
        return std::move(_picture);
    }

    /// Draws it anew each time, for a texture that outlives a lost context.
    Texture::Recipe recipe() const {
        return [art = _art, size = _size] {
            Bitmap bitmap(size.x, size.y, Pixel::opaque(0x000000));
            art.drawInto(bitmap);
            return bitmap;
        };
    }

private:
    classic::Clip _art;
    Point _size;
    std::mutex _mutex;
    bool _isDrawn = false;
    Rgb565Picture _picture;
};

void BackgroundManager::init() {
    if (!create()) return;
    for (int world = 1; world <= kWorldCount; ++world) {
        const auto drawing =
            std::make_shared<Drawing>(SymbolAssetsManager::getMC("backgrounds", concat("Background", world)));
        self()._backdrops.push_back({drawing});
        runInBackground(
            &self(), [drawing] { drawing->draw(); },
            [world](const std::optional<std::string>& error) {
                if (error) logError("[ BackgroundManager ] ", *error);
                self().textureOf(world);
            });
    }
}

Ref<Texture> BackgroundManager::getBG(int worldID) {
    if (!hasWorld(worldID)) return nullptr;
    self()._currentWorld = worldID;
    return currentBG();
}

Ref<Texture> BackgroundManager::currentBG() {
    return self().textureOf(self()._currentWorld);
}

Ref<Texture> BackgroundManager::textureOf(int worldID) {
    Backdrop& backdrop = _backdrops.at(worldID - 1);
    if (const auto drawing = std::exchange(backdrop.drawing, nullptr)) {
        backdrop.texture = Texture::fromRgb565(drawing->take());
        backdrop.texture->restoreWith(drawing->recipe());
    }
    return backdrop.texture;
}

}  // namespace vorlax
