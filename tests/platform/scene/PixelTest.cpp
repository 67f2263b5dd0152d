/*
 * Checks rendering by reading single pixels from pictures of a small stage: blending, clipping,
 * filters, flattening, tiling, text and extreme numbers. Each test builds a scene, takes a shot
 * and compares chosen points, often just inside and just outside an edge, with colours worked out
 * by hand. Later shots in the same test follow a change to the scene, which shows whether cached
 * drawings are renewed or kept as intended.
 */
#include "platform/scene/Filters.h"
#include "platform/scene/TextField.h"
#include "platform/scene/TiledImage.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using Pixels = SceneTest;

MATCHER_P(Is, color, "") {
    const Pixel wanted = Pixel::opaque(color);
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    // The three channel differences are added up and may reach 5, which absorbs rounding. Alpha is
    // not compared.
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 5;
}

TEST_F(Pixels, BlendModesAreInherited) {
    struct Case {
        BlendMode mode;
        double alpha;
        Color result;
    };
    addQuad(stage, {0, 0, 100, 100}, 0x808080);
    const auto group = stage.add<Sprite>();
    addQuad(*group, {0, 0, 100, 100}, 0x800000);
    // The mode is set on the flattened group and not on the quad, so it has to reach the group's
    // contents.
    group->flatten();
    // Red 0x80 over grey 0x80: Multiply gives 128 * 128 / 255 = 64 (0x40) in red and 0 elsewhere,
    // Screen gives 128 + 128 - 64 = 192 (0xC0), Add is capped at 0xFF, and Erase at 0.25 leaves
    // three quarters of the grey, 0x60.
    for (const Case& test : {Case{BlendMode::Normal, 0.5, 0x804040},
                             {BlendMode::None, 1, 0x800000},
                             {BlendMode::None, 0.5, 0x804040},
                             {BlendMode::Add, 1, 0xFF8080},
                             {BlendMode::Multiply, 1, 0x400000},
                             {BlendMode::Screen, 1, 0xC08080},
                             {BlendMode::Erase, 0.25, 0x606060}}) {
        group->blendMode = test.mode;
        group->alpha = test.alpha;
        EXPECT_THAT(app.shot().pixel(50, 50), Is(test.result)) << static_cast<int>(test.mode);
    }
}

TEST_F(Pixels, ClipsNestAndFollowALetterboxedViewport) {
    const auto outer = stage.add<Sprite>();
    outer->clipRect = Rectangle{0, 0, 60, 40};
    const auto inner = outer->add<Sprite>();
    inner->x = 20;
    inner->clipRect = Rectangle{0, 0, 100, 100};
    // Far larger than both clips and drawn through a filter, whose result must be clipped as well.
    addQuad(*inner, {-100, -100, 300, 300})->filter = make<ColorMatrixFilter>();
    addQuad(stage, {-100, 80, 300, 20}, 0xFF0000);
    stage.color = 0x0000FF;

    GpuContext& gpu = app.runtime().gpu();
    app.host().openContext();
    gpu.beginFrame(GpuContext::FrameMode::Draw, {25, 0, 50, 50});
    app.runtime().runFrame();
    const Bitmap small = gpu.readPixels();
    // The clips overlap in x 20 to 60 and y 0 to 40. The viewport halves that to x 10 to 30 and y
    // 0 to 20, so these points lie just inside and outside its edges.
    EXPECT_THAT(small.pixel(10, 19), Is(0xFFFFFF));
    for (const auto& [x, y] : {std::pair{9, 19}, {30, 19}, {10, 20}})
        EXPECT_THAT(small.pixel(x, y), Is(0x0000FF));
    EXPECT_THAT(small.pixel(0, 45), Is(0xFF0000));

    gpu.beginFrame(GpuContext::FrameMode::Draw, {0, 0, 100, 100});
    EXPECT_THAT(gpu.readPixels().pixel(10, 95), Is(0x000000)) << "the bars stay black";
}

TEST_F(Pixels, Filters) {
    const auto quad = addQuad(stage, {30, 20, 30, 30}, 0xFF0000);

    quad->filter = BlurFilter::createGlow(0x00FF00);
    Bitmap picture = app.shot();
    EXPECT_THAT(picture.pixel(31, 21), Is(0xFF0000));
    EXPECT_GT(picture.pixel(28, 35).g, 50);
    // Both points are 2.5 pixels from the quad, one beside it and one below, so the glow must be
    // equally strong in both directions.
    EXPECT_NEAR(picture.pixel(27, 35).g, picture.pixel(45, 52).g, 4);
    EXPECT_THAT(picture.pixel(10, 35), Is(0x000000));

    // atan2(1, 0) is a quarter turn, which points down. The shadow covers y 50 to 80, and half of
    // full blue over black is 0x80.
    quad->filter = BlurFilter::createDropShadow(30, std::atan2(1, 0), 0x0000FF, 0.5);
    EXPECT_THAT(app.shot().pixel(45, 65), Is(0x000080));

    quad->filter = make<BlurFilter>(2, 0);
    picture = app.shot();
    EXPECT_NEAR(picture.pixel(30, 35).r, 145, 15);
    // The blur has no vertical extent, so 2 pixels above the quad nothing may show.
    EXPECT_THAT(picture.pixel(45, 18), Is(0x000000));

    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    quad->filter = grey;
    quad->alpha = 0.5;
    // Pure red turns into a grey of about 0.3 * 255 = 76, and an alpha of 0.5 halves that to 38
    // (0x26).
    EXPECT_THAT(app.shot().pixel(45, 35), Is(0x262626));
    grey->dispose();
    // The quad still refers to the disposed filter and must be drawn as if it had none.
    EXPECT_THAT(app.shot().pixel(45, 35), Is(0x800000));
}

TEST_F(Pixels, AFlattenedSpriteMovesButDoesNotChange) {
    const auto card = stage.add<Sprite>();
    const auto face = addQuad(*card, {0, 0, 20, 20}, 0xFF0000);
    addQuad(*card, {0, 40, 20, 20})->filter = BlurFilter::createGlow(0x00FF00);
    card->flatten();
    // Draws the flattened card once before the change, so that the next shot shows whether the
    // stored picture is reused.
    app.shot();
    face->setColor(0x0000FF);
    card->x = 50;
    const Bitmap picture = app.shot();
    EXPECT_THAT(picture.pixel(60, 10), Is(0xFF0000));
    // The card's right edge is now at x 70, so this point is in the glow, which has moved along
    // with it.
    EXPECT_GT(picture.pixel(71, 50).g, 50);
    card->unflatten();
    EXPECT_THAT(app.shot().pixel(60, 10), Is(0x0000FF));
}

TEST_F(Pixels, TexturesTileTintAndVanishWhenDisposed) {
    Bitmap tile(10, 10, Pixel::opaque(0xFFFFFF));
    // Clears the upper half of the tile. At scale 2 a tile is 20 pixels high, so row 85 is 5 into
    // a tile and clear, while row 75 is 15 into one and tinted.
    tile.copyPixels(Bitmap(10, 5), {0, 0, 10, 5}, {});
    const auto floor = stage.add<TiledImage>(Texture::fromBitmap(tile), 2);
    floor->setSize(100, 100);
    floor->setColor(0xFFFF00);
    const Bitmap picture = app.shot();
    EXPECT_THAT(picture.pixel(90, 85), Is(0x000000));
    EXPECT_THAT(picture.pixel(90, 75), Is(0xFFFF00));
    // The background colour of the snapshot shows through the clear rows.
    EXPECT_THAT(layer.snapshot(*floor, 0x0000FF).pixel(90, 85), Is(0x0000FF));

    floor->texture()->dispose();
    EXPECT_THAT(app.shot().pixel(90, 75), Is(0x000000));
}

TEST_F(Pixels, TextFollowsItsField) {
    const auto field = stage.add<TextField>(100, 100, "I", "", 80, 0xFFFFFF);
    EXPECT_THAT(app.shot().pixel(50, 50), Is(0xFFFFFF));
    field->text = "O";
    EXPECT_THAT(app.shot().pixel(50, 50), Is(0x000000));
}

TEST_F(Pixels, AbsurdNumbersDoNoHarm) {
    // Zero, negative, huge, NaN and infinite values go into positions, sizes, alpha, scale, clips
    // and filters at once. The ordinary green quad added last must still appear, and the tap sends
    // the same values through the search for a touch target.
    for (const double value : {0.0, -1.0, 1e30, std::nan(""), HUGE_VAL}) {
        const auto group = stage.add<Sprite>();
        addQuad(*group, {value, 0, value, value})->filter = BlurFilter::createGlow(0, value, value, value);
        addQuad(*group, {0, 0, 10, 10})->alpha = value;
        group->add<TextField>(value, value, "text", "", 12);
        group->add<Sprite>()->clipRect = Rectangle{value, value, value, value};
        const auto scaled = addQuad(*group, {0, 0, 10, 10});
        scaled->setScale(value);
        scaled->filter = make<ColorMatrixFilter>();
        addQuad(*group, {90, 90, 10, 10}, 0x00FF00);
        app.tap({5, 5});
        EXPECT_THAT(app.shot().pixel(95, 95), Is(0x00FF00)) << value;
        group->dispose();
    }
}

}  // namespace
}  // namespace platform
