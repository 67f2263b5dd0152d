/*
 * Builds a square button in layers and turns touches into a trigger event. The constructor lays
 * down a plate, then a picture inset from its edges, then the badge, and fills in the current
 * power-up count. Later counts go through `setText`, which keeps the stored number and the badge's
 * text in step.
 */
#include "components/PowerupBtn.h"

#include "components/Layout.h"
#include "managers/EpisodeManager.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {
namespace {

constexpr double kPictureInset = 3;
constexpr double kBadgeShare = 0.4;
constexpr double kBadgeFaceShare = 0.9;
constexpr double kCountShare = 0.8;
constexpr double kCountSize = 20;
constexpr Color kBadgeRimColor = 0xEBC530;
constexpr Color kBadgeFaceColor = 0x363127;
constexpr double kPressedAlpha = 0.85;

Bitmap drawSkin(double side) {
    classic::Clip plate = SymbolAssetsManager::getMC("buttons", "ButtonBase1_L");
    plate.removeChild(plate.getChildAt(1));
    plate.fitInto(side, side);
    Bitmap skin = plate.toBitmap();
    skin.makeOpaque();
    return skin;
}

}  // namespace

PowerupBtn::PowerupBtn(double side) {
    // The recipe holds its own copy of `side`, so it can still draw after the constructor has
    // returned.
    add<Image>(Texture::fromRecipe([side] { return drawSkin(side); }));
    const double inset = kPictureInset * _sf;
    const auto picture = add<Image>(sheetTexture("common", "zudoruz_powerup.jpg"));
    picture->smoothing = Smoothing::Trilinear;
    picture->scaleToWidth(side - 2 * inset);
    picture->setPosition(inset, inset);

    // The badge must come before `setText`, which writes to the field made here.
    addBadge(picture->position(), kBadgeShare * side);
    setText(EpisodeManager::powerupCount());
    addEventListener(TouchEvent::TOUCH, this, &PowerupBtn::onTouch);
}

void PowerupBtn::setText(int count) {
    _count = count;
    _countField->text = std::to_string(count);
}

void PowerupBtn::addBadge(Point centre, double side) {
    const double face = kBadgeFaceShare * side;
    const auto badge = add<Sprite>();
    badge->add<Quad>(side, side, kBadgeRimColor);
    badge->add<Quad>(face, face, kBadgeFaceColor);
    _countField = textField("", {.size = kCountSize, .shrinkToFit = true}, {0, 0, kCountShare * face, face});
    _countField->format.wordWrap = false;
    badge->addChild(_countField);
    // Each part is centred on the same point by its own size. With a button side of 100 at scale
    // 1, the rim is 40 wide and centred on (3, 3), so it starts at -17.
    for (const auto& part : badge->children())
        part->setPosition(centre - Point{part->width(), part->height()} / 2);
}

void PowerupBtn::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began)) alpha = kPressedAlpha;
    if (!event.getTouch(this, TouchPhase::Ended)) return;
    alpha = 1;
    dispatchEventWith(Event::TRIGGERED);
}

}  // namespace vorlax
