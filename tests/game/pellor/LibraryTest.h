#pragma once

#include <gmock/gmock.h>

#include "pellor/assets/PLRAssetStore.h"
#include "platform/core/Log.h"
#include "tests/support/TestApp.h"

namespace vorlax {
using namespace platform;

inline constexpr Color kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// An empty foreground stage, and asset folders written into the storage folder.
class LibraryTest : public testing::Test {
protected:
    /// `name` is below "assets/".
    static void put(const std::string& name, std::string_view bytes) {
        writeFile(storagePath("assets/" + name), bytes);
    }

    /// Two squares of 16 pixels, side by side.
    static std::string twoSquares(Color left, Color right) {
        Bitmap picture(32, 16, Pixel::opaque(left));
        picture.draw(Bitmap(16, 16, Pixel::opaque(right)), {16, 0});
        return picture.encodePng();
    }

    /// A folder with one atlas of a red frame and a green one.
    static void putAtlas(const std::string& folder, std::string_view red, std::string_view green) {
        put(folder + "/assets.xml", R"(<LIST><TEXTURE_ATLAS texture="a.png" xml="a.xml"/></LIST>)");
        put(folder + "/a.png", twoSquares(kRed, kGreen));
        put(folder + "/a.xml",
            concat("<atlas><frame name='", red, "' x='0' y='0' width='16' height='16'/>", "<frame name='",
                   green, "' x='16' y='0' width='16' height='16'/></atlas>"));
    }

    Ref<PLRAssetManager> loadSet(const std::string& id) {
        auto set = make<PLRAssetManager>(id);
        EXPECT_TRUE(app.until([&] { return set->isLoaded(); }, 1));
        return set;
    }

    void loadCore(double deviceScale) {
        PLRAssetStore::init(deviceScale);
        EXPECT_TRUE(app.until(PLRAssetStore::loadedCore, 1));
    }

    /// Counts in `heard`.
    void listen(Arg<EventDispatcher> source, std::string_view type) {
        source->addEventListener(type, &stage, [this] { ++heard; });
    }

    TestApp app{{.width = 480, .height = 320, .dpi = 163}};
    Stage& stage = app.emptyStage();
    int heard = 0;
};

}  // namespace vorlax
