/*
 * Checks what the screen shows after the graphics context is lost, with recovery on and off. Each
 * test fills the stage, takes a picture, loses the context and compares new pictures with the old
 * one. Recovery is a global switch that the fixture turns on before any texture is made.
 */
#include "platform/gpu/Texture.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextField.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

class LostContext : public SceneTest {
protected:
    // The runtime has just switched recovery off, as it does for every start.
    LostContext() { Texture::restoresLostContext = true; }

    Ref<Image> addImage(Ref<Texture> texture, Point at) {
        Ref<Image> image = stage.add<Image>(std::move(texture));
        image->setPosition(at.x, at.y);
        return image;
    }

    static bool samePixels(const Bitmap& a, const Bitmap& b) {
        // Comparing the rectangles first ensures that the second bitmap has enough pixels for the
        // comparison that follows.
        return a.rect() == b.rect() && std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
    }
};

TEST_F(LostContext, EveryKindOfTextureAndFilterLooksAsItDidBefore) {
    int recipeCalls = 0;
    const auto gradient = Texture::fromRecipe(
        [&recipeCalls] {
            // Counts how often the picture is made: once at first and once after the loss,
            // although two images use it.
            ++recipeCalls;
            Bitmap bitmap(32, 32);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    bitmap.row(y)[x] = {std::uint8_t(8 * x), std::uint8_t(8 * y), 0, 255};
            }
            return bitmap;
        },
        /*generateMipMaps=*/true);
    addImage(gradient, {0, 0})->setScale(0.5);
    // A region refers to its parent's texture, so it must come back with the parent and not run
    // the recipe again.
    addImage(Texture::fromRegion(gradient, {8, 8, 16, 16}), {20, 0});
    addImage(Texture::fromBitmap(Bitmap(10, 10, Pixel::opaque(0x00FF00))), {40, 0});
    addImage(Texture::fromColor(10, 10, 0x0000FF), {60, 0});
    addImage(Texture::fromColor(20, 20, 0xFFFF00), {0, 40})->filter = make<BlurFilter>(2, 2);
    stage.add<TextField>(60, 40, "Az", "", 30, 0xFFFFFF)->setPosition(40, 40);
    const Bitmap before = app.shot();

    app.host().loseContext();
    EXPECT_TRUE(samePixels(app.shot(), before));
    // The second picture shows that recovery happened just once and has settled; another drawing
    // would raise the count above 2.
    EXPECT_TRUE(samePixels(app.shot(), before));
    EXPECT_EQ(recipeCalls, 2);
}

// Textures made from a colour or a bitmap turn black after the loss, while the plain quad keeps
// its blue.
TEST_F(LostContext, WithRecoveryOffPicturesAreGoneUntilMadeAgain) {
    Texture::restoresLostContext = false;
    addImage(Texture::fromColor(20, 20, 0xFF0000), {0, 0});
    addImage(Texture::fromBitmap(Bitmap(20, 20, Pixel::opaque(0x00FF00))), {20, 0});
    addQuad(stage, {40, 0, 20, 20}, 0x0000FF);
    const Bitmap before = app.shot();
    ASSERT_EQ(before.pixel(10, 10), Pixel::opaque(0xFF0000));
    ASSERT_EQ(before.pixel(30, 10), Pixel::opaque(0x00FF00));

    app.host().loseContext();
    const Bitmap after = app.shot();
    EXPECT_EQ(after.pixel(10, 10), Pixel::opaque(0x000000));
    EXPECT_EQ(after.pixel(30, 10), Pixel::opaque(0x000000));
    EXPECT_EQ(after.pixel(50, 10), Pixel::opaque(0x0000FF));

    // A texture made after the loss belongs to the new context and shows at once, even with
    // recovery off.
    addImage(Texture::fromColor(20, 20, 0xFF0000), {0, 0});
    EXPECT_EQ(app.shot().pixel(10, 10), Pixel::opaque(0xFF0000));
}

}  // namespace
}  // namespace platform
