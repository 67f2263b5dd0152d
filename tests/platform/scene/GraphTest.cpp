/*
 * Tests the scene graph without judging colours: bounds and scaling, stage events, touch targets,
 * clips, particles and the list of visible texts. Tests build objects on the fixture's stage, then
 * drive input and frames through its app and compare what listeners recorded. Several handlers
 * change or dispose the very objects being notified, since the graph must stay consistent while
 * events are under way.
 */
#include "platform/core/LiveCounts.h"
#include "platform/core/Numbers.h"
#include "platform/scene/MovieClip.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/TextField.h"
#include "platform/scene/VisibleTexts.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Graph = SceneTest;

TEST_F(Graph, SizesComeFromTheChildrensBounds) {
    const auto box = stage.add<Sprite>();
    addQuad(*box, {10, 10, 20, 10});
    addQuad(*box, {40, 20, 10, 10});
    // A child with a NaN position is left out of the bounds instead of spoiling them.
    addQuad(*box, {std::nan(""), 0, 10, 10});
    box->setWidth(80);
    // The children span x 10 to 50 and y 10 to 30. A width of 80 doubles scaleX, which moves the
    // left edge from 10 to 20 and leaves y alone.
    EXPECT_EQ(box->bounds(), (Rectangle{20, 10, 80, 20}));
    // The unscaled size is 40 by 20, so fitting it into 20 by 20 gives 0.5 on both axes and
    // replaces the earlier stretching.
    box->scaleToFit(20, 20);
    EXPECT_EQ(box->bounds(), (Rectangle{5, 5, 20, 10}));

    box->centrePivot();
    box->rotation = kPi / 2;
    EXPECT_NEAR(box->width(), 10, 1e-9);
    // The point is 20 right of the pivot (30, 20). Halved and turned by 90 degrees, that becomes
    // 10 downwards.
    EXPECT_NEAR(box->localToGlobal({50, 20}).y, 10, 1e-9) << "turns clockwise about the pivot";

    const auto empty = make<Sprite>();
    empty->setWidth(10);
    // No scale can widen something of width 0, so the request is ignored.
    EXPECT_EQ(empty->scaleX, 1);
}

TEST_F(Graph, StageEventsComeInPairsWhateverHandlersDo) {
    std::vector<std::string> heard;
    const auto watch = [&](DisplayObject* object, const std::string& name) {
        object->addEventListener(Event::ADDED_TO_STAGE, &stage,
                                 [&heard, name] { heard.push_back("+" + name); });
        object->addEventListener(Event::REMOVED_FROM_STAGE, &stage, [&heard, name, object] {
            // Removal must be announced while the object still has its stage; "late" would show
            // that it came afterwards.
            heard.push_back((object->stage() ? "-" : "late ") + name);
        });
    };
    const auto screen = make<Sprite>();
    const auto doomed = screen->add<Sprite>();
    const auto built = make<Sprite>();
    watch(screen.get(), "screen");
    watch(doomed.get(), "doomed");
    watch(built.get(), "built");
    // Registered after the watchers, so "+screen" is noted before the children change. The doomed
    // sprite goes before hearing of its arrival and so must not hear of a removal, while the one
    // added here gets both events.
    screen->once(Event::ADDED_TO_STAGE, &stage, [&] {
        screen->addChild(built);
        doomed->dispose();
    });
    // Removes and disposes the screen from within its own removal, which must not repeat any
    // event.
    screen->once(Event::REMOVED_FROM_STAGE, &stage, [&] { screen->removeFromParent(true); });

    stage.addChild(screen);
    stage.removeChild(screen);
    EXPECT_THAT(heard, ElementsAre("+screen", "+built", "-screen", "-built"));
    EXPECT_TRUE(built->isDisposed());
}

TEST_F(Graph, AHandlerMayDisposeItsWholeScreen) {
    for (const std::string_view type : {TouchEvent::TOUCH, Event::ENTER_FRAME}) {
        const LiveCounts before = liveCounts;
        int calls = 0;
        Sprite* screen = stage.add<Sprite>().get();
        for (int i = 0; i < 2; ++i) {
            // The handlers capture a raw pointer and so hold no reference to the screen they
            // dispose. Disposing it in the first call must silence the second image, and the live
            // counts must return to their starting values.
            screen->add<Image>(Bitmap(50, 50))->addEventListener(type, screen, [&calls, screen] {
                ++calls;
                screen->dispose();
            });
        }
        app.drag({10, 10}, {20, 20});
        EXPECT_EQ(calls, 1) << type;
        EXPECT_EQ(liveCounts, before) << type;
    }
}

TEST_F(Graph, FingersKeepTheirTargetsAndAreSeenToLift) {
    const auto board = stage.add<Sprite>();
    const auto left = addQuad(*board, {0, 0, 50, 50});
    const auto right = addQuad(*board, {50, 0, 50, 50});
    // This quad and the next lie on top of both targets but let touches through, one being
    // untouchable and the other invisible. An alpha of 0, as on the left quad, does not prevent
    // touches.
    addQuad(*board, {0, 0, 100, 100})->touchable = false;
    addQuad(*board, {0, 0, 100, 100})->visible = false;
    left->alpha = 0;
    std::vector<Object*> targets;
    board->addEventListener<TouchEvent>(TouchEvent::TOUCH, board, [&](TouchEvent& event) {
        targets.push_back(event.getTouch(board)->target.get());
    });

    app.down({10, 10}, 0);
    app.down({60, 10}, 1);
    // The finger is now above the right quad but stays with the left one, where it went down.
    app.move({70, 10}, 0);
    // The target vanishes under finger 1, whose lifting is then reported on the parent, so the
    // board still sees the touch end.
    right->dispose();
    app.up({60, 10}, 1);
    EXPECT_THAT(targets, ElementsAre(left.get(), right.get(), left.get(), board.get()));

    Layer::multitouchEnabled = false;
    app.tap({10, 10}, 1);
    EXPECT_EQ(targets.size(), 4U);
}

TEST_F(Graph, MovieClipsKeepTheirRateAndCompleteOnce) {
    const std::vector frames{Texture::fromColor(1, 1, 0), Texture::fromColor(1, 1, 0),
                             Texture::fromColor(1, 1, 0)};
    const auto clip = make<MovieClip>(frames, 10);
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, clip, [&] { ++completions; });
    layer.juggler().add(clip);
    // Adding the clip twice must not double its speed: at 10 frames a second a picture lasts 6
    // game frames, so after 6 the second one shows, not the third.
    layer.juggler().add(clip);

    app.frames(6);
    EXPECT_EQ(clip->texture(), frames[1]);
    app.frames(12);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->loop = false;
    // 18 frames have completed one loop. The 60 that follow would be enough for three more, but
    // the clip stops on its last picture after a single further completion.
    app.frames(60);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(Graph, ParticlesFinishTheirFlightAndBadDescriptionsAreNamed) {
    const auto sparks = make<ParticleSystem>(
        R"(<p><maxParticles value="60"/><particleLifespan value="1"/></p>)", Texture::fromColor(1, 1, 0));
    sparks->once(Event::COMPLETE, sparks, [&] { sparks->dispose(); });
    layer.juggler().add(sparks);
    sparks->start(0.5);
    // 60 particles living 1 second make 60 a second, so half a second emits 30. At 0.75 none has
    // died yet; the last ends at about 1.5, before the 1.55 reached below.
    app.wait(0.75);
    EXPECT_NEAR(sparks->numParticles(), 30, 1);
    EXPECT_FALSE(sparks->isEmitting() || sparks->isDisposed());
    app.wait(0.8);
    EXPECT_TRUE(sparks->isDisposed());

    for (const char* bad : {"<p", "<p/>", R"(<p><maxParticles value="1e9"/></p>)",
                            R"(<p><maxParticles value="1"/><speed value="fast"/></p>)"}) {
        EXPECT_THAT([&] { ParticleSettings::parse(bad, "bad.pex"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bad.pex")))
            << bad;
    }
}

TEST_F(Graph, VisibleTextsLeaveOutWhatCannotBeSeen) {
    const auto label = [](Sprite& parent, const char* text) {
        return parent.add<TextField>(100, 20, text, "", 12);
    };
    label(stage, "bottom");
    label(stage, "hidden")->visible = false;
    label(stage, "faded")->alpha = 0;
    label(stage, "away")->x = 200;
    const auto window = stage.add<Sprite>();
    window->clipRect = Rectangle{0, 50, 100, 50};
    label(*window, "clipped");
    Bitmap sign(20, 10);
    sign.texts.push_back({"top", {5, 0, 10, 10}});
    const auto image = window->add<Image>(sign);
    image->y = 40;
    image->setScale(2);

    const std::vector<DrawnText> texts = visibleTexts(stage);
    ASSERT_EQ(texts.size(), 2U);
    // Doubling turns the sign's text area into (10, 0, 20, 20) and the image moves it down by 40.
    // The clip starting at y 50 cuts off its upper half.
    EXPECT_EQ(texts[0].bounds, (Rectangle{10, 50, 20, 10}));
    // The list runs from front to back, so the label added first comes last.
    EXPECT_EQ(texts[1].text, "bottom");
}

}  // namespace
}  // namespace platform
