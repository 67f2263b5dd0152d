/*
 * Drives widgets with simulated fingers through the scene fixture and checks the visible skin, the
 * taps counted and the scroll position. Where a widget moves by itself, time has to pass before
 * the result is read.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollContainer.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using Widgets = SceneTest;

TEST_F(Widgets, AButtonFollowsTheFingerThatPressedIt) {
    const auto button = stage.add<Button>();
    const auto plain = make<Quad>(50, 50), down = make<Quad>(50, 50), selected = make<Quad>(50, 50);
    button->setDefaultSkin(plain);
    button->setDownSkin(down);
    button->setSelectedSkin(selected);
    int taps = 0;
    button->addEventListener(Event::TRIGGERED, button, [&] { ++taps; });

    app.down({10, 10});
    // A tap by another finger must not disturb the press that the first one still holds.
    app.tap({20, 20}, 1);
    EXPECT_TRUE(down->visible && !plain->visible);
    app.move({80, 10});
    EXPECT_TRUE(plain->visible && !down->visible);
    app.up({80, 10});
    EXPECT_EQ(taps, 0);

    button->setSelected(true);
    app.down({10, 10});
    EXPECT_TRUE(selected->visible && !down->visible);
    // The button is disposed inside its own event; the tap must still be counted, and the skins go
    // with the button.
    button->once(Event::TRIGGERED, button, [&] { button->dispose(); });
    app.up({10, 10});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(down->isDisposed());
}

TEST_F(Widgets, AListGlidesOnAndStaysWithinItsEnds) {
    const auto list = stage.add<ScrollContainer>(100, 80);
    addQuad(list->content(), {0, 0, 10, 300});
    EXPECT_EQ(list->height(), 80);

    app.drag({50, 50}, {50, 45});
    EXPECT_EQ(list->scrollPosition(), 0) << "a shaky tap";
    app.drag({50, 10}, {50, 70});
    EXPECT_LT(list->scrollPosition(), -5);
    app.wait(1);
    EXPECT_EQ(list->scrollPosition(), 0);

    app.drag({50, 70}, {50, 10});
    app.wait(3);
    // The finger moved 60, so at least half of the distance comes from gliding on.
    EXPECT_GT(list->scrollPosition(), 120);

    list->hasElasticEdges = false;
    app.drag({50, 70}, {50, -200});
    // Content of 300 less a view of 80 leaves 220, though the finger moved 270.
    EXPECT_EQ(list->scrollPosition(), 220);
    list->setHeight(400);
    app.frames();
    EXPECT_EQ(list->scrollPosition(), 0);
}

}  // namespace
}  // namespace platform
