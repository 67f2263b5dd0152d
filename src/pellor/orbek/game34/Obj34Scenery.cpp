/*
 * Builds the game's set from sprites that take no touches: a portal that can fade away, a dome
 * amid pulsing beams, and a score. The constructors arrange the pictures round the sprite's own
 * origin, largely by their pivots, so an owner has one position to set. After that the beams pulse
 * by themselves, and the rest changes through hide() and setScore().
 */
#include "pellor/orbek/game34/Obj34Scenery.h"

#include <algorithm>

#include "pellor/functions/PLRPadNumber.h"
#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

// These two are in the pictures' own pixels.
constexpr Point kPortalMouth{86, 60};
constexpr double kBeamGap = 60;

constexpr int kBeams = 10;
constexpr double kPulseSeconds = 1;
constexpr int kScoreDigits = 2;

/// How much of the dome's picture lies below the edge of the play area.
double sunkenHeight() {
    // Both limits belong to the outer cases: a stage 320 high gives 50 design pixels, one of 321
    // gives 40.
    if (G::stageHeight >= 1080) return 20 * G::stageScale;
    if (G::stageHeight <= 320) return 50 * G::stageScale;
    return 40 * G::stageScale;
}

}  // namespace

Obj34Portal::Obj34Portal() {
    touchable = false;
    // The pivot puts the mouth on the origin, where the line art has its centre.
    const auto backing = add<Image>(sheetTexture("game34", "portal_backing.png"));
    backing->pivotX = kPortalMouth.x;
    backing->pivotY = kPortalMouth.y;
    addChild(centredImage("game34", "portal_lineart.png"));
}

void Obj34Portal::hide() {
    for (const auto& picture : children()) tween(picture, 0.8).alpha(0).ease(Ease::quadIn).delay(1);
}

Obj34PlatformBase::Obj34PlatformBase() {
    touchable = false;
    addBeams();
    addTargetArea();
}

void Obj34PlatformBase::addBeams() {
    const auto beams = add<Sprite>();
    for (int i = 0; i < kBeams; ++i) {
        const auto beam = beams->add<Image>(sheetTexture("game34", "flood.png"));
        // The pivot lies 60 pixels beyond the picture's right edge, so turning the beams in steps
        // of 36 degrees leaves an open middle.
        beam->pivotX = beam->width() + kBeamGap;
        beam->pivotY = beam->height() / 2;
        beam->rotation = 2 * kPi * i / kBeams;
    }
    beams->alpha = 0;
    tween(beams, kPulseSeconds).alpha(1).ease(Ease::cubicInOut).repeat(Tween::kForever, kPulseSeconds).yoyo();
}

void Obj34PlatformBase::addTargetArea() {
    const auto dome = add<Image>(sheetTexture("game34", "target_area.png"));
    dome->pivotX = dome->width() / 2;
    dome->pivotY = dome->height() - sunkenHeight();
}

Obj34PlatformTop::Obj34PlatformTop() {
    touchable = false;
    const double side = 100 * G::stageScale;
    _scoreField = add<TextField>(side, side, "00", G::font1Medium, 26 * G::stageScale, 0xFFFFFF);
    _scoreField->filter = BlurFilter::createGlow(0x000000, 1, 3);
    _scoreField->centrePivot();
    _scoreField->y = 5 - half(_scoreField->textBounds().height);
}

void Obj34PlatformTop::setScore(int score) {
    // A negative score is kept and shown as 0; a score of 7 reads 07.
    _score = std::max(score, 0);
    _scoreField->text = PLRPadNumber(_score, kScoreDigits);
}

}  // namespace vorlax
