/*
 * Exercises the loading and lookup of spritesheets and symbol libraries against files in a
 * temporary folder, plus the nine-grid drawing that uses the symbols. The fixture steps a headless
 * host frame by frame and records logged errors and heard events in two lists, which the tests
 * compare in order. The spritesheet tests first queue sheets directly, then go through leases,
 * which share a sheet among owners and unload it when the last lease ends. The symbol tests load
 * the libraries packaged with the app instead of written ones.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/HeadlessHost.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "stavel/managers/display/SymbolAssetsManager.h"
#include "stavel/utils/Bitmap9Grid.h"
#include "stavel/utils/NineGridClassic.h"

namespace vorlax {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const Pixel kRed = Pixel::opaque(0xFF0000);
const Pixel kBlue = Pixel::opaque(0x0000FF);

/// A runtime on an application folder of its own, with a record of the errors logged and the calls heard.
class AssetTest : public testing::Test {
protected:
    AssetTest() {
        Log::setSink([this](Log::Level, std::string_view line) { _errors.emplace_back(line); });
    }
    ~AssetTest() override {
        // The sink captures this fixture, so it is taken out before the error list it writes to is
        // destroyed.
        Log::setSink({});
        std::filesystem::remove_all(_folder);
    }

    void run(int frames = 20) {
        for (int i = 0; i < frames; ++i) _host.step();
    }
    std::function<void()> note(const char* what) {
        return [this, what] { _heard.emplace_back(what); };
    }
    void listenTo(EventDispatcher& manager) {
        manager.addEventListener(Event::COMPLETE, _owner, note("complete"));
        manager.addEventListener(Event::ERROR, _owner, note("error"));
    }

    // Declared before the host, whose initializer reads it. The process id keeps test processes
    // that run at the same time out of each other's folder.
    const std::string _folder = concat(testing::TempDir(), "vorlax-assets-", getpid());
    std::vector<std::string> _errors;
    std::vector<std::string> _heard;
    pugi::xml_document _settings;
    HeadlessHost _host{{.applicationFolder = _folder, .storageFolder = _folder}};
    Ref<Object> _owner = make<Object>();
};

class Spritesheets : public AssetTest {
protected:
    using Sheets = SpritesheetManager;

    Spritesheets() {
        Bitmap image(110, 40, kBlue);
        // The red area is exactly the frame that red.png names below, while blue.png takes a strip
        // from the top row, above the red. A crop that is off by one pixel would therefore pick up
        // the wrong colour.
        image.copyPixels(Bitmap(100, 30, kRed), {0, 0, 100, 30}, {3, 5});
        for (const char* name : {"a", "b", "c"}) {
            writeFile(applicationPath(concat(name, ".png")), image.encodePng());
            writeFile(applicationPath(concat(name, ".json")), R"({"frames": {
                "red.png": {"frame": {"x": 3, "y": 5, "w": 100, "h": 30}},
                "blue.png": {"frame": {"x": 0, "y": 0, "w": 33, "h": 1}}}})");
            pugi::xml_node entry = _settings.append_child("spritesheet");
            entry.append_attribute("name") = name;
            entry.append_child("img").append_attribute("loc") = concat(name, ".png").c_str();
            entry.append_child("json").append_attribute("loc") = concat(name, ".json").c_str();
        }
        Sheets::init();
        Sheets::setCatalogue(_settings);
    }

    static void request(std::string_view names, double pause = 0) {
        // Adding only queues the sheets; loading starts with the call after it, which also sets
        // the pause before each sheet.
        Sheets::addSpritesheets(Sheets::entries(names));
        Sheets::load(pause);
    }
};

TEST_F(Spritesheets, LoadOneAtATimeLastQueuedFirstEachAfterThePause) {
    listenTo(Sheets::eventDispatcher());
    request("a,b", 0.5);
    // Of the two sheets, b was queued last and so comes first. After 25 frames its pause is still
    // running, after 50 it is there, and after 75 a has followed and the one complete event is
    // heard.
    run(25);
    EXPECT_FALSE(Sheets::isLoaded("b"));
    run(25);
    EXPECT_TRUE(Sheets::isLoaded("b"));
    EXPECT_THAT([] { Sheets::getObjectByName("a", "none"); },
                ThrowsMessage<std::exception>("A spritesheet object with the name 'a' does not exist"));
    EXPECT_THAT(_heard, IsEmpty());
    run(25);
    EXPECT_THAT(_heard, ElementsAre("complete"));

    // The sheet is already loaded, so complete is heard within the call, without a frame being
    // run.
    request("a");
    EXPECT_THAT(_heard, ElementsAre("complete", "complete"));
    EXPECT_EQ(Sheets::killAll(), 2);
    EXPECT_THROW(Sheets::killSpritesheet("a"), std::exception);
}

TEST_F(Spritesheets, NobodyHearsCompleteWhileASheetIsStillOnItsWay) {
    // The second load call comes zero to three frames after the first, to meet the sheet at
    // different points on its way. Whatever the point, a listener added just before that call must
    // find the sheet loaded when it hears complete.
    for (int headStart = 0; headStart < 4; ++headStart) {
        request("a");
        run(headStart);
        Sheets::eventDispatcher().once(Event::COMPLETE, _owner, [&] {
            _heard.emplace_back(Sheets::isLoaded("a") ? "there" : "too early");
        });
        Sheets::load();
        run();
        Sheets::killSpritesheet("a");
    }
    EXPECT_THAT(_heard, ElementsAre("there", "there", "there", "there"));
}

TEST_F(Spritesheets, LookupsGiveCopiesThatOutliveTheSheet) {
    request("a");
    run();
    SpritesheetObjectDO plain = Sheets::getObjectByName("a", "red.png");
    const Bitmap padded = Sheets::getObjectByName("a", "red.png", true).bitmap();
    const Bitmap opaque = Sheets::getObjectByName("a", "blue.png", true, false).bitmap();
    std::set<std::string> picked;
    // Two names and twenty draws make it very unlikely that one of them is never picked.
    for (int i = 0; i < 20; ++i) picked.insert(Sheets::getRandomObject("a").name());
    EXPECT_THAT(picked, ElementsAre("blue.png", "red.png"));
    EXPECT_THAT(
        [] { sheetTexture("a", "Red.png"); },
        ThrowsMessage<std::exception>("A spritesheet object with the name 'Red.png' does not exist in a"));
    // Everything below works on objects taken before this line, so it fails if a lookup merely
    // refers to the sheet's own pixels.
    Sheets::killSpritesheet("a");

    // The sides grow to powers of two, 100 by 30 becoming 128 by 32. The picture fills columns 14
    // to 113 and rows 2 to 31, so the pixels just left of it and just above it are transparent.
    EXPECT_EQ(padded.rect(), (Rectangle{0, 0, 128, 32}));
    EXPECT_EQ(padded.pixel(14, 2), kRed);
    EXPECT_EQ(padded.pixel(113, 31), kRed);
    EXPECT_EQ(padded.pixel(13, 2), Pixel{});
    EXPECT_EQ(padded.pixel(14, 1), Pixel{});
    // Here 33 grows to 64 while 1 is already a power of two. The picture starts at column 16, and
    // with the last argument false the padding is opaque black.
    EXPECT_EQ(opaque.rect(), (Rectangle{0, 0, 64, 1}));
    EXPECT_EQ(opaque.pixel(15, 0), Pixel::opaque(0x000000));
    EXPECT_EQ(opaque.pixel(16, 0), kBlue);
    EXPECT_EQ(plain.texture()->width(), 100);
    // The texture can be taken once; a second request throws.
    EXPECT_THROW(plain.texture(), std::exception);
}

TEST_F(Spritesheets, AFileThatCannotBeUsedIsNamedAndStopsTheChain) {
    listenTo(Sheets::eventDispatcher());
    // In order: JSON that breaks off, a frame without all its numbers, a frame that ends at 100 +
    // 11 = 111 in an image 110 wide, and a file that is no image. The files are not restored
    // between rounds, so in the last one b.json is still unusable and yet b.png has to be the file
    // named.
    const std::pair<const char*, const char*> faults[] = {
        {"b.json", "{"},
        {"b.json", R"({"frames": {"x": {"frame": {"x": 0}}}})"},
        {"b.json", R"({"frames": {"x": {"frame": {"x": 100, "y": 0, "w": 11, "h": 1}}}})"},
        {"b.png", "no picture"}};
    for (const auto& [file, contents] : faults) {
        writeFile(applicationPath(file), contents);
        // The faulty b is queued last and loads first, so a still waits behind it and must never
        // arrive.
        request("a,b");
        run();
        // The exchange empties the list as it reads it, so each round sees its own entries alone.
        EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(HasSubstr(file)));
        EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("error"));
        EXPECT_FALSE(Sheets::isLoaded("a"));
    }
}

TEST_F(Spritesheets, LeasesShareASheetUntilTheLastEndsAndLeaveStartUpsAlone) {
    // This sheet is loaded without a lease, so no lease that ends later may unload it.
    request("c");
    run();
    const Ref<Object> screen = make<Object>();
    SheetLease::load("a,b,c", screen,
                     [&] { _heard.emplace_back(Sheets::isLoaded("a") ? "all" : "too early"); });
    const Ref<SheetLease> second = SheetLease::load("b", _owner, note("b"));
    run();
    // Sheet b arrives before a, which completes the second lease while the first still waits for
    // its remaining sheet.
    EXPECT_THAT(_heard, ElementsAre("b", "all"));

    SheetLease::load("c", screen, note("at once"));
    EXPECT_EQ(_heard.back(), "at once");
    // Disposing the owner ends its leases. Nobody else holds a, so it goes, while b stays for the
    // second lease.
    screen->dispose();
    EXPECT_FALSE(Sheets::isLoaded("a"));
    EXPECT_TRUE(second->isLoaded());
    second->dispose();
    EXPECT_FALSE(Sheets::isLoaded("b"));
    EXPECT_TRUE(Sheets::isLoaded("c"));
}

TEST_F(Spritesheets, ALeaseThatEndsOnTheWayLeavesNothingBehindAndHoldsNobodyUp) {
    // With zero frames the lease ends before loading has had a frame, with one frame while it may
    // be under way.
    for (int frames = 0; frames < 2; ++frames) {
        const Ref<SheetLease> patient = SheetLease::load("a", _owner, note("a"));
        const Ref<SheetLease> hasty = SheetLease::load("b", _owner, note("b"));
        run(frames);
        hasty->dispose();
        run();
        EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("a"));
        EXPECT_FALSE(Sheets::isLoaded("b"));
        patient->dispose();
    }

    // A screen that leaves as soon as its sheet is there, for one that wants the same sheet.
    const Ref<Object> screen = make<Object>();
    SheetLease::load("a", screen, [&] {
        // The lease ends inside its own callback, just before the same sheet is leased again. The
        // new lease must still be told, and exactly one sheet may be left.
        screen->dispose();
        SheetLease::load("a", _owner, note("again"));
    });
    run();
    EXPECT_THAT(_heard, ElementsAre("again"));
    EXPECT_EQ(Sheets::killAll(), 1);
}

TEST_F(Spritesheets, ALeaseFailsOnlyForItsOwnSheets) {
    std::filesystem::remove(applicationPath("c.png"));
    SheetLease::load("a", _owner, note("a"), 0, note("a failed"));
    // Sheet c has lost its image. This lease fails as a whole, and b, which neither failing lease
    // keeps, must not stay loaded.
    SheetLease::load("b,c", _owner, note("c"), 0, note("c failed"));
    SheetLease::load("b,unlisted", _owner, note("unlisted"), 0, note("unlisted failed"));
    run();

    // A name missing from the catalogue fails first. The lease on a still completes although other
    // sheets failed, unlike the plain queue, which stops at an error.
    EXPECT_THAT(_heard, ElementsAre("unlisted failed", "c failed", "a"));
    EXPECT_THAT(_errors, ElementsAre(HasSubstr("'unlisted'"), HasSubstr("c.png")));
    EXPECT_FALSE(Sheets::isLoaded("b"));
}

class Symbols : public AssetTest {
protected:
    void load(const std::string& moreEntries = "") {
        // The second element has an arbitrary name to show that the loc attribute counts and the
        // tag does not.
        const std::string xml = R"(<symbols loc="buttons.sym"/><anyName loc="ui.sym"/>)" + moreEntries;
        _settings.load_string(xml.c_str());
        SymbolAssetsManager::init(_settings, VORLAX_APP_DIR "/assets/symbols/");
        // The listeners are added before loading starts, so that no event can be missed.
        listenTo(SymbolAssetsManager::eventDispatcher());
        SymbolAssetsManager::load();
        run(2);
    }
};

TEST_F(Symbols, ThePackagedLibrariesShareOneTable) {
    load();
    EXPECT_THAT(_heard, ElementsAre("complete"));
    EXPECT_EQ(SymbolAssetsManager::getMC("ui", "DragBar").getChildByName("center").y, 72);
    EXPECT_EQ(SymbolAssetsManager::getMC("buttons", "Icon_Sound").totalFrames(), 4);
    EXPECT_EQ(SymbolAssetsManager::getBitmap("buttons", "ButtonAccent1_S").rect(), (Rectangle{0, 0, 12, 42}));
    EXPECT_THROW(SymbolAssetsManager::getMC("backgrounds", "DragBar"), std::exception);
    EXPECT_THROW(SymbolAssetsManager::getMC("ui", "Nothing"), std::exception);
}

TEST_F(Symbols, AMissingLibraryIsNamedAndTheOthersStayUsable) {
    load(R"(<symbols loc="lost.sym"/>)");
    EXPECT_THAT(_heard, ElementsAre("error"));
    EXPECT_THAT(_errors, ElementsAre(HasSubstr("lost.sym")));
    EXPECT_NO_THROW(SymbolAssetsManager::getMC("ui", "Holder1"));
}

TEST_F(Symbols, APanelHasTheSizeAskedForAndTheSymbolsOwnCorners) {
    load();
    const Bitmap symbol = SymbolAssetsManager::getBitmap("ui", "Holder1");
    const Bitmap panel = NineGridClassic::draw("Holder1", 300, 70);
    ASSERT_EQ(panel.rect(), (Rectangle{0, 0, 300, 70}));
    // Compares a block of 10 by 10 pixels in the top left corner and, counted back from 299 and
    // 69, the last column and row, one in the bottom right. Corners that were stretched along with
    // the middle would differ.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(panel.pixel(x, y), symbol.pixel(x, y));
            ASSERT_EQ(panel.pixel(299 - x, 69 - y),
                      symbol.pixel(symbol.width() - 1 - x, symbol.height() - 1 - y));
        }
    }
}

TEST(Bitmap9Grid, WithoutAGridAShapeIsSlicedAtItsScaledMiddle) {
    classic::Shape shape;
    shape.drawRect({0, 0, 20, 10});
    shape.scaleToWidth(40);
    // Scaling to twice the width makes the shape 40 by 20. The cell of one pixel starts one before
    // the middle: 40 / 2 - 1 = 19 and 20 / 2 - 1 = 9.
    EXPECT_EQ(Bitmap9Grid::sliceShape(shape).grid(), (Rectangle{19, 9, 1, 1}));
}

}  // namespace
}  // namespace vorlax
