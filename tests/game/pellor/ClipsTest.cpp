/*
 * Plays clips built from an XML sheet of key frames and clips built from lists of pictures, then
 * reads positions, pixels or visible animations after an exact number of frames. The sheet tests
 * share a fixture that writes and loads an atlas, builds one clip and counts its completions in
 * heard. Frames add up within a test, so an expected value depends on the calls before it. The
 * remaining tests check how key frames are parsed and how picture clips switch animations.
 */
#include "pellor/display/PLRClip.h"
#include "pellor/display/PLRClipProps.h"
#include "pellor/orbek/objects/BugSpikes.h"
#include "platform/core/LiveCounts.h"
#include "stavel/managers/display/Sheets.h"
#include "tests/game/pellor/LibraryTest.h"

namespace vorlax {

namespace {

// One walk pass lasts 0.5 + 0.25 + 0.25 = 1 second, which the tests count as 60 frames. The part
// "stranger" is not in PARTS, and its 9 seconds do not lengthen the pass. The part "arm" is filled
// by the group of the same name.
constexpr const char* kSheet = R"(<SHEET>
  <ANIMATIONS name="main">
    <PARTS>
      <PART name="body" index="9" hasFrames="false" width="40" height="20" registrationX="20" registrationY="10"/>
      <PART name="arm" index="10"/>
      <PART name="ghost" index="1" hasFrames="false"/>
    </PARTS>
    <CONSTRUCT>
      <PART name="body" x="20" y="10" alpha="1" scaleX="1" scaleY="1"/>
      <PART name="arm" x="30" alpha="1" scaleX="1" scaleY="1"/>
    </CONSTRUCT>
    <ANIMATION name="walk">
      <PART name="body">
        <FRAME x="0" duration="0.5"/><FRAME x="100" duration="0.25" tweenType="none"/>
        <FRAME x="200" duration="0.25" tweenEasing="-30"/><FRAME x="300"/>
      </PART>
      <PART name="stranger"><FRAME duration="9"/><FRAME/></PART>
    </ANIMATION>
  </ANIMATIONS>
  <ANIMATIONS name="arm">
    <PARTS><PART name="hand" index="0" width="10" height="10"/></PARTS>
    <CONSTRUCT><PART name="hand" alpha="1" scaleX="3" scaleY="3"/></CONSTRUCT>
    <ANIMATION name="wave"><PART name="hand">
      <FRAME skewX="350" skewY="350" duration="1"/><FRAME skewX="10" skewY="10" rotationType="auto"/>
    </PART></ANIMATION>
  </ANIMATIONS>
</SHEET>)";

class SheetClip : public LibraryTest {
protected:
    // The atlas has to be written before loadSet reads it. Its frame names match the part names,
    // which makes the body red and the hand green.
    SheetClip() {
        putAtlas("1x/figure", "body", "hand");
        clip = stage.add<PLRClip>(loadSet("figure"), PLRAssetStore::getXML(kSheet)->document_element());
        listen(clip, Event::COMPLETE);
    }

    // Runs further frames on top of those already run, then rounds off the fractions a tween
    // leaves. Object names join group and part with an underscore.
    double bodyXAfter(int frames) {
        app.frames(frames);
        return std::round(clip->getObject("main_body")->x);
    }

    Ref<PLRClip> clip;
};

TEST_F(SheetClip, PartsLieWhereTheSheetSaysWithTheLowestIndexOnTop) {
    const Bitmap shot = app.shot();
    // The body covers 0 to 40 by 0 to 20, since its registration point is placed at (20, 10). The
    // hand covers 30 to 60 by 0 to 30, so both cover (35, 10), and index 9 lies above index 10.
    EXPECT_EQ(shot.pixel(35, 10), Pixel::opaque(kRed));
    EXPECT_EQ(shot.pixel(45, 25), Pixel::opaque(kGreen));
    EXPECT_EQ(findAllBelow<Image>(*clip->getObject("arm_hand")).at(0)->smoothing, Smoothing::None);
    // A part without an entry in CONSTRUCT still exists, but is transparent.
    EXPECT_EQ(clip->getObject("main_ghost")->alpha, 0);
    EXPECT_FALSE(clip->getObject("main_hand"));
}

TEST_F(SheetClip, KeyFramesTweenHoldAndEaseWhileGroupsPlayApart) {
    EXPECT_EQ(bodyXAfter(5), 20);
    clip->play("walk");
    clip->play("wave", 0, {}, "arm");
    EXPECT_EQ(bodyXAfter(15), 50);
    // After a quarter of its second the hand has gone a quarter of the short way from 350 through
    // 360 to 10 degrees.
    EXPECT_NEAR(toDegrees(clip->getObject("arm_hand")->skewX), 355, 1e-6);
    EXPECT_EQ(bodyXAfter(29), 100);
    // Frame 54 is 0.9 seconds, or 0.6 of the way through the last tween. Strength -30 squares
    // that, giving 200 + 100 * 0.36 = 236. Frame 44 before it fell in the stretch held at 100.
    EXPECT_EQ(bodyXAfter(10), 236);
    EXPECT_EQ(bodyXAfter(21), 50);
}

TEST_F(SheetClip, PlaysItsLoopsAndCanBePlayedAgainFromItsCallback) {
    clip->play("walk", 2, [this] { clip->play("walk", 0); });
    // A loop count of 2 means two repeats after the first pass, so completion comes at frame 180
    // and not at 120.
    app.frames(179);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(bodyXAfter(1), 300);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bodyXAfter(15), 50);
    EXPECT_EQ(bodyXAfter(200), 300);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(clip->isPlaying);
}

TEST_F(SheetClip, ResumesWhereItStoppedAndFinishesThePassWhenLoopingStops) {
    clip->play("walk");
    app.frames(75);
    clip->stop("walk");
    EXPECT_EQ(bodyXAfter(20), 50);
    clip->resume("walk");
    EXPECT_EQ(bodyXAfter(3), 60);
    clip->play("fly");
    // Playing an unknown animation leaves the body where it was, and stopLooping then lets the
    // walk go on from there to its end.
    EXPECT_EQ(bodyXAfter(20), 60);
    clip->stopLooping("walk");
    EXPECT_EQ(bodyXAfter(3), 70);
    EXPECT_EQ(bodyXAfter(100), 300);
    EXPECT_EQ(heard, 1);
}

TEST_F(SheetClip, MayBeDisposedByItsCallback) {
    const auto assets = loadSet("figure");
    // Taken after the assets are loaded, so only what the second clip adds has to be gone again.
    const LiveCounts before = liveCounts;
    const auto other = stage.add<PLRClip>(assets, PLRAssetStore::getXML(kSheet)->document_element());
    other->play("wave", -1, {}, "arm");
    other->play("walk", 0, [&] { other->dispose(); });
    app.frames(70);
    EXPECT_EQ(liveCounts, before);
}

TEST(KeyFrame, ReadsWholeTurnsAndEases) {
    const auto frame = [](std::string_view attributes) {
        return PLRAssetStore::getXML(concat("<F ", attributes, "/>"));
    };
    // Whole turns need a direction, and an explicit skew replaces them: the fourth row gives 90
    // degrees, not 450.
    const std::pair<const char*, double> skews[] = {
        {"rotationType='clockwise' rotationTimes='2'", 4 * kPi},
        {"rotationType='counter-clockwise' rotationTimes='1'", -2 * kPi},
        {"rotationTimes='1'", 0},
        {"rotationType='clockwise' rotationTimes='1' skewX='90' skewY='90'", kPi / 2},
        {"rotationType='auto' skewX='180'", kPi}};
    for (const auto& [attributes, skew] : skews) {
        EXPECT_DOUBLE_EQ(PLRClipProps::getPropsFromXML(frame(attributes)->first_child()).skewX, skew)
            << attributes;
    }

    // The limits are not symmetrical: 20 already eases, -20 does not. Strength 20 gives 1 - 0.5^2
    // = 0.75, and -100 gives 0.5^5 = 0.03125. The last row closes the quote early to add a second
    // attribute.
    const std::pair<const char*, double> halfWay[] = {{"19", 0.5},
                                                      {"20", 0.75},
                                                      {"100", 0.96875},
                                                      {"101", 0.5},
                                                      {"-20", 0.5},
                                                      {"-21", 0.25},
                                                      {"-40", 0.125},
                                                      {"-60", 0.0625},
                                                      {"-100", 0.03125},
                                                      {"soft", 0.5},
                                                      {"90' easeCurve='0,1,1,1", 0.5}};
    for (const auto& [strength, share] : halfWay) {
        EXPECT_DOUBLE_EQ(
            PLRClipProps::easeOf(frame(concat("tweenEasing='", strength, "'"))->first_child())(0.5), share)
            << strength;
    }
}

class Character final : public AbstractClip {
public:
    // Called here because a virtual call made during the base constructor would not reach the
    // override below.
    Character() { setUp(); }

private:
    void createAnimations() override {
        const Frames frames(3, Texture::fromColor(5, 5, kRed));
        for (const std::string_view animation : {ANIM_STATIC, ANIM_BLINK, ANIM_RUN, ANIM_HIT})
            addAnimation(animation, frames);
    }
};

std::string showing(const AbstractClip& clip) {
    std::string names;
    for (const auto& [name, animation] : clip.animations()) names += animation->visible ? name : "";
    return names;
}

using FrameClip = LibraryTest;

TEST_F(FrameClip, BlinksAfterASinglePassAndForgetsADelayedPlay) {
    const auto character = stage.add<Character>();
    listen(character, Event::COMPLETE);
    // Three pictures at two frames each make a pass of six frames, so the fifth still shows the
    // first animation.
    app.frames(5);
    EXPECT_EQ(showing(*character), "static");
    app.frames();
    EXPECT_EQ(showing(*character), "blink");
    EXPECT_EQ(heard, 1);

    character->playWithDelay("hit", 0.2);
    character->play("run");
    app.wait(0.5);
    EXPECT_EQ(showing(*character), "run");
    character->playWithDelay("hit", 0.2);
    app.wait(0.5);
    EXPECT_EQ(showing(*character), "hit");
}

TEST_F(FrameClip, ABugKeepsItsOneCentredPicture) {
    const auto lease = SheetLease::load("bugsAll", &stage, [] {});
    ASSERT_TRUE(app.until([&] { return lease->isLoaded(); }));
    const auto bug = stage.add<BugSpikes>();
    bug->play(AbstractClip::ANIM_RUN);
    EXPECT_EQ(showing(*bug), "static");
    EXPECT_GT(bug->width(), 0);
    EXPECT_LT(bug->bounds().centre().length(), 1);
}

}  // namespace

}  // namespace vorlax
