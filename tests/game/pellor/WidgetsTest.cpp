/*
 * Drives buttons, a tappable sprite and parallax layers with simulated fingers and checks what
 * they report and where they end up. Triggered events are counted at the stage, so they have to
 * bubble up from the widget to be heard. Presses start inside a face of 100 by 40 pixels, which
 * puts the limits for straying at fixed distances from its right edge.
 */
#include "pellor/core/PLRParallaxManager.h"
#include "pellor/display/PLRSprite.h"
#include "pellor/display/buttons/PLRButton.h"
#include "tests/game/pellor/LibraryTest.h"

namespace vorlax {

namespace {

class Widgets : public LibraryTest {
protected:
    Widgets() { listen(&stage, Event::TRIGGERED); }

    // The finger always comes back before it lifts, so only the distance strayed can decide
    // whether a trigger follows.
    void pressStrayAndReturn(double strayX) {
        app.down({50, 20});
        app.move({strayX, 20});
        app.move({50, 20});
        app.up({50, 20});
    }

    Ref<Texture> face = Texture::fromColor(100, 40, kRed);
};

TEST_F(Widgets, AButtonShrinksOrSwapsItsTextureWhileHeld) {
    const auto button = stage.add<PLRButton>(face);
    app.down({50, 20});
    EXPECT_TRUE(button->isDown());
    // Shrinking to 0.9 is centred: (100 - 90) / 2 = 5.
    EXPECT_NEAR(button->bounds().x, 5, 1e-9);
    EXPECT_NEAR(button->width(), 90, 1e-9);
    app.up({50, 20});
    EXPECT_EQ(button->width(), 100);

    const auto swapping = stage.add<PLRButton>(face, "Go", Texture::fromColor(100, 40, kBlue));
    app.down({50, 20});
    // A shrunken button would start at x 5, so blue at (2, 2) also shows that a button with a
    // second texture keeps its size.
    EXPECT_EQ(app.shot().pixel(2, 2), Pixel::opaque(kBlue));
    EXPECT_TRUE(app.hasText("Go"));
    EXPECT_THROW(make<PLRButton>(nullptr), std::invalid_argument);
}

TEST_F(Widgets, AButtonTriggersUnlessDraggedAwayOrDisabled) {
    const auto button = stage.add<PLRButton>(face);
    // Without shrinking, the right edge stays at 100 while held, so the limit is exactly 50 pixels
    // beyond it.
    button->scaleWhenDown = 1;
    pressStrayAndReturn(150);
    EXPECT_EQ(heard, 1);
    pressStrayAndReturn(151);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Layer::wantsHandCursorAt({50, 20}));
    EXPECT_FALSE(Layer::wantsHandCursorAt({150, 20}));

    app.down({50, 20});
    button->setEnabled(false);
    app.up({50, 20});
    app.tap({50, 20});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(button->getChildAt(0)->alpha, 0.5);
    EXPECT_FALSE(Layer::wantsHandCursorAt({50, 20}));
}

TEST_F(Widgets, ASpriteReportsTapsOnceEnabled) {
    const auto sprite = stage.add<PLRSprite>();
    sprite->add<Image>(face);
    app.tap({50, 20});
    EXPECT_EQ(heard, 0);

    sprite->setEnabled(true);
    // A sprite allows only 10 pixels beyond its edge: 111 cancels, while 110 below still counts.
    pressStrayAndReturn(111);
    EXPECT_EQ(heard, 0);
    Point end;
    sprite->addEventListener<PLRSprite::Triggered>(Event::TRIGGERED, &stage, [&](auto& tap) {
        end = {tap.x, tap.y};
    });
    app.down({50, 20});
    app.move({110, 20});
    app.up({110, 25});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(end, (Point{110, 25}));
}

TEST_F(Widgets, ParallaxLayersFollowTheTargetAtTheirOwnRates) {
    const auto area = stage.add<Sprite>();
    const auto ground = area->add<Quad>(680, 420), clouds = area->add<Quad>(1, 1);
    const auto parallax = make<PLRParallaxManager>(area, 480, 320);
    parallax->addLayer(ground, 1, 1, true);
    parallax->addLayer(clouds, 0.5, 0.5);
    parallax->setStartPosition("right");
    parallax->positionLayers();
    // The ground can travel 680 - 480 = 200 across and 420 - 320 = 100 down, and starts halfway
    // down. The clouds move half as far from the middle: -100 - 0.5 * 100 = -150.
    EXPECT_EQ(ground->position(), (Point{-200, -50}));
    EXPECT_EQ(clouds->x, -150);

    parallax->setTargetX(-50);
    app.frames();
    EXPECT_EQ(ground->x, -100);

    app.drag({200, 100}, {80, 100});
    // Dragging over 120 of the 480 pixels in view is a share of 0.25. After the flip a longer drag
    // the same way stops at the limit of 0.
    EXPECT_NEAR(parallax->percentageX, 0.25, 1e-9);
    parallax->flip();
    app.drag({200, 100}, {0, 100});
    EXPECT_EQ(parallax->percentageX, 0);

    parallax->destroy();
    // Dragged the other way, since the limit at 0 would otherwise hide a listener that was left
    // behind.
    app.drag({0, 100}, {200, 100});
    EXPECT_EQ(parallax->percentageX, 0);
}

}  // namespace

}  // namespace vorlax
