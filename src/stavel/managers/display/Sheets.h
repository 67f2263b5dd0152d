#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Image.h"

namespace vorlax {
using namespace platform;

class SpritesheetLoaderDO;

/// A new texture of a frame of a loaded sheet; "random" picks any frame. Throws when there is no such frame.
Ref<Texture> sheetTexture(std::string_view sheet, std::string_view frame);
Ref<Image> sheetImage(std::string_view sheet, std::string_view frame);

/// Keeps some sprite sheets loaded. A sheet is freed when its last lease ends, even if it is still on its
/// way; those that start-up loaded stay.
class SheetLease : public Object {
public:
    /// Queues the comma-separated sheets of the root configuration. `onLoaded` runs once all of these have
    /// arrived, which is before this call returns when they are loaded already. If one is unknown or cannot
    /// be read, there is one line on stderr and `onFailed` runs instead.
    /// The lease lasts until it is disposed or its owner ends, whether or not the `Ref` is kept.
    static Ref<SheetLease> load(std::string_view names, Owner owner, std::function<void()> onLoaded,
                                double pauseSeconds = 0, std::function<void()> onFailed = {});

    bool isLoaded() const;

private:
    void borrowSheets(std::string_view names, double pauseSeconds);
    void onSheetLoaded();
    void onSheetFailed();
    void onDispose() override;

    std::vector<Ref<SpritesheetLoaderDO>> _sheets;
    std::function<void()> _onLoaded;
    std::function<void()> _onFailed;
    /// Keeps the lease alive until it is disposed.
    Ref<SheetLease> _self;
};

}  // namespace vorlax
