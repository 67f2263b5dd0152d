/*
 * Writes small asset folders to storage, loads them through the asset store, sets and loaders, and
 * checks what comes out. Pictures, atlases, models, compressed textures and a font are covered,
 * along with broken, empty and missing input. Loading is spread over frames, so the tests let the
 * app run before they look at a result. Several compare pixels of a screenshot to prove that the
 * right part was drawn.
 */
#include "pellor/assets/PLRFileAssetLoader.h"
#include "pellor/core/PLRGlobals.h"
#include "pellor/core/PLRProcessor.h"
#include "platform/core/LiveCounts.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextField.h"
#include "tests/game/pellor/LibraryTest.h"

namespace vorlax {

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Assets = LibraryTest;

constexpr std::uint32_t kEtc2Rgb = 0x9274;

/// One block of 4 by 4 pixels, nearly pure red.
std::string redKtx(std::uint32_t format = kEtc2Rgb, std::uint32_t side = 4) {
    std::string bytes = "\xABKTX 11\xBB\r\n\x1A\n";
    for (const std::uint32_t word :
         {0x04030201U, 0U, 1U, 0U, format, 0x1907U, side, side, 0U, 0U, 1U, 1U, 0U, 8U}) {
        // Writes the low byte first, whatever the machine's own byte order. The first word thus
        // becomes the bytes 1, 2, 3, 4.
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
    }
    // The s suffix keeps the zero bytes, where a plain literal would end at the first of them.
    return bytes + "\xFF\0\0\0\0\0\0\0"s;
}

TEST_F(Assets, TheDeviceScaleChoosesTheFolder) {
    EXPECT_FALSE(PLRAssetStore::coreAssets());
    EXPECT_EQ(PLRAssetStore::scaleFactor(), 1);
    for (const int scale : {1, 2, 4}) put(concat(scale, "x/core/scale"), concat(scale));
    // The steps lie at 1.5, which already takes folder 2, and just above 3, which takes 4. NAN
    // also ends up at 4.
    for (const auto& [device, folder] :
         {std::pair{1.49, "1"}, {1.5, "2"}, {3, "2"}, {3.01, "4"}, {NAN, "4"}}) {
        loadCore(device);
        PLRAssetStore::coreAssets()->destroy();
        // The core set still answers after destroy(), unlike the sets in
        // DestroyingASetFreesItAtAnyMoment.
        EXPECT_EQ(*PLRAssetStore::coreAssets()->getBytes("scale"), folder) << device;
    }
    EXPECT_EQ(PLRGlobals::FONT_SIZE_MEDIUM, 0);
    EXPECT_FALSE(PLRAssetStore::fileList());
}

TEST_F(Assets, TheProcessorMakesOneCallAFrame) {
    std::string log;
    const auto processor = make<PLRProcessor>([&] { log += "done"; });
    for (const char* step : {"a", "b"}) processor->addProcess([&](const char* text) { log += text; }, step);
    processor->start();
    for (int frame = 0; frame < 5; ++frame) {
        app.frames();
        log += '|';
    }
    // Each bar closes a frame. The first frame makes no call, the next three make one each, with
    // the completion callback taking a frame of its own, and the fifth is idle again.
    EXPECT_EQ(log, "|a|b|done||");
}

TEST_F(Assets, AtlasFramesDrawTheirOwnPixelsAtTheContentScale) {
    putAtlas("2x/core", "red", "green");
    put("2x/core/.hidden.png", "not a picture");
    put("2x/core/z.png/inner", "");
    loadCore(2);
    PLRAssetManager& set = *PLRAssetStore::coreAssets();
    const Ref<Texture> green = set.getTextureFromAtlas("green");
    EXPECT_EQ(stage.add<Image>(green)->width(), 8);
    EXPECT_EQ(app.shot().pixel(1, 4), Pixel::opaque(kGreen));

    set.getTextureAtlas("a.png", "a.xml");
    // Asking for an atlas by its files adds a second one, yet the name still finds the texture of
    // the first.
    EXPECT_EQ(set.textureAtlases().size(), 2U);
    EXPECT_EQ(set.getTextureFromAtlas("green"), green);
    EXPECT_FALSE(set.getTextureFromAtlas("blue") || set.getTexture("b.png") || set.getXML("a.png"));
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

TEST_F(Assets, EveryCopyOfAPictureHasTheSameSize) {
    put("2x/core/a.png.bak", twoSquares(kRed, kGreen));
    loadCore(2);
    PLRAssetManager& set = *PLRAssetStore::coreAssets();
    // Asks twice, so that a copy scaled down once more on the second call would be noticed.
    for (int call = 0; call < 2; ++call) {
        const Bitmap copy = set.getBitmapData("a.png.bak").value();
        EXPECT_EQ(copy.rect(), (Rectangle{0, 0, 16, 8}));
        EXPECT_EQ(copy.pixel(8, 7), Pixel::opaque(kGreen));
    }
    EXPECT_EQ(set.getTexture("a.png.bak"), set.getTexture("a.png.bak"));
    // Must come last: once the texture has been made, the picture can no longer be had as a
    // bitmap.
    EXPECT_FALSE(set.getBitmapData("a.png.bak"));
}

TEST_F(Assets, DestroyingASetFreesItAtAnyMoment) {
    putAtlas("1x/level", "red", "green");
    const LiveCounts before = liveCounts;
    // Destroys the set after 0 to 5 frames, so that each run catches the loading at a different
    // stage.
    for (int frames = 0; frames < 6; ++frames) {
        const auto set = make<PLRAssetManager>("level");
        app.frames(frames);
        set->destroy();
        app.frames(5);
        EXPECT_FALSE(set->getTextureFromAtlas("red"));
        // The set is still referenced here, so the counts must have gone back through destroy()
        // and not through its destructor.
        EXPECT_EQ(liveCounts, before) << frames;
    }
}

TEST_F(Assets, MissingEmptyAndBrokenFoldersAreReportedAndNeverComplete) {
    EXPECT_THAT([] { make<PLRAssetManager>("gone"); },
                testing::ThrowsMessage<std::runtime_error>("File is not available: file://" +
                                                           storagePath("assets/1x/gone/")));
    const TemporaryFolder nothing;
    copyPath(nothing.path(), storagePath("assets/1x/empty"));
    // The face names corners 2 and 3, but the file has only one.
    put("1x/model/box.obj", "v 0 0 0\nf 1 2 3\n");
    put("1x/picture/a.png", "not a picture");
    const std::vector sets{make<PLRAssetManager>("empty"), make<PLRAssetManager>("model"),
                           make<PLRAssetManager>("picture")};
    for (const auto& set : sets) listen(set, Event::COMPLETE);
    app.frames(10);
    EXPECT_EQ(heard, 0);
    EXPECT_THAT(app.errors(),
                ElementsAre("No files are available", HasSubstr("ERROR: box.obj"), HasSubstr("a.png")));
}

TEST_F(Assets, ModelsAreReadAsTriangles) {
    put("1x/level/tile.obj", "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\nvn 0 0 1\nf 1//1 2//1 3//1 4//1\n");
    const auto loader = make<PLRFileAssetLoader>();
    loader->load("level");
    loader->start();
    ASSERT_TRUE(app.until([&] { return loader->getAsset("tile.obj"); }, 1));
    const Model& model = std::get<Model>(*loader->getAsset("tile.obj"));
    // The face has four corners and is split into two triangles, hence 6.
    ASSERT_EQ(model.corners.size(), 6U);
    EXPECT_EQ(model.corners[1].position.x, 2);
    EXPECT_EQ(model.corners[5].normal.z, 1);
}

TEST_F(Assets, CompressedTexturesDrawAndBrokenOnesAreTurnedAway) {
    // In turn: no KTX at all, one cut off after 2 of its 8 bytes of pixels, another format, and
    // two sizes that need more pixels than the file holds. The last side is the largest 32-bit
    // number, which also tests the size arithmetic for overflow.
    const std::string broken[] = {"<xml/>", redKtx().substr(0, 70), redKtx(0x8058), redKtx(kEtc2Rgb, 8),
                                  redKtx(kEtc2Rgb, ~0U)};
    for (std::size_t i = 0; i < std::size(broken); ++i) put(concat("1x/level/", i), broken[i]);
    put("1x/level/red.ktx", redKtx());
    const auto set = loadSet("level");

    stage.add<Image>(set->getTexture("red.ktx"));
    EXPECT_EQ(app.shot().pixel(2, 2), Pixel::opaque(0xFF0202));
    for (std::size_t i = 0; i < std::size(broken); ++i) EXPECT_FALSE(set->getTexture(concat(i))) << i;
    EXPECT_EQ(app.errors().size(), std::size(broken));
}

TEST_F(Assets, TheCoreFontServesTextFields) {
    put("1x/assets.xml", "<FILES/>");
    put("1x/core/Font.png", twoSquares(kRed, kGreen));
    put("1x/core/Font.fnt", R"(<font><info size="16"/><common lineHeight="20"/>
        <chars><char id="65" x="0" y="0" width="16" height="16" xadvance="18"/>
               <char id="233" x="16" y="0" width="16" height="16" yoffset="2" xadvance="18"/>
               <char id="32" xadvance="8"/></chars>
        <kernings><kerning first="65" second="233" amount="-2"/></kernings></font>)");
    loadCore(1);
    EXPECT_STREQ(PLRAssetStore::fileList()->document_element().name(), "FILES");
    EXPECT_EQ(PLRGlobals::FONT_SIZE_MEDIUM, 12);

    const auto field =
        stage.add<TextField>(40, 40, "Aé A", PLRGlobals::FONT, PLRGlobals::FONT_SIZE_LARGE, 0xFFFFFF);
    // The whole text would be 18 - 2 + 18 + 8 + 18 = 60 wide, so it breaks at the space. The first
    // line takes 18 - 2 + 18 = 34 and is centred in 40, which puts it at 3, and two lines of 20
    // make the height.
    EXPECT_EQ(field->textBounds(), (Rectangle{3, 0, 34, 40}));
    const Bitmap shot = app.shot();
    EXPECT_EQ(shot.pixel(28, 10), Pixel::opaque(kGreen));
    EXPECT_EQ(shot.pixel(20, 30), Pixel::opaque(kRed));

    field->setHeight(20);
    field->format.shrinkToFit = true;
    // Only one line fits the height now. At size 10 the text is 60 * 10 / 16 = 37.5 wide, while
    // size 11 would need 41.25 of the 40.
    EXPECT_EQ(field->textBounds().width, 37.5);
}

}  // namespace

}  // namespace vorlax
