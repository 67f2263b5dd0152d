/*
 * Draws a disc as a face, a bug and a lens, and carries out what the player and the game do to it.
 * Touches move it and report the drop, leaving the game to decide where it goes. Glides, pulses
 * and verdict colours run on timers, so a method that starts or overrides one first stops the old
 * one. The status tells the game's frame step whether to float the disc.
 */
#include "pellor/orbek/game41/Obj41Symbol.h"

#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/BugCard.h"

namespace vorlax {
namespace {

constexpr int kUnusedBug = 10;
constexpr double kBugShareOfFace = 0.85;
constexpr double kVerdictSeconds = 3;
/// Design pixels a second, and a frame.
constexpr double kGlideSpeed = 100;
constexpr double kEjectionSpeed = 15;
constexpr double kEjectionSwell = 0.2;

// Numbers bugs from 1 and leaves out kUnusedBug: disc 8 gets bug 9, disc 9 gets 11. Past the last
// face it falls back to bug 1, so discs can share a picture.
int bugOf(int disc) {
    const int id = disc + 1 < kUnusedBug ? disc + 1 : disc + 2;
    return id <= kBugFaces ? id : 1;
}

}  // namespace

// Both lists must keep the order of State, which indexes them. The null glow takes the filter off
// a plain disc.
Obj41Symbol::Art::Art()
    : faces{sheetTexture("game41", "disc_idle.png"), sheetTexture("game41", "disc_amber.png"),
            sheetTexture("game41", "disc_green.png"), sheetTexture("game41", "disc_red.png")},
      glows{nullptr, BlurFilter::createGlow(0xFFA500), BlurFilter::createGlow(0x00FF00),
            BlurFilter::createGlow(0xFF0000)},
      lens(sheetTexture("game41", "lens.png")) {}

Obj41Symbol::Obj41Symbol(int number, Point centre, double size, const Art& art)
    : Obj41PhysBall(art.faces[STATE_NORMAL], centre), num(number), _art(art) {
    const Ref<Image> bug = centredImage(bugFaceTexture(bugOf(number)));
    bug->scaleToFit(kBugShareOfFace * _picture->width(), kBugShareOfFace * _picture->height());
    addChild(bug);
    addChild(centredImage(art.lens));
    scaleToHeight(size);
    // Recorded after scaling, as pulses start from this scale.
    _restingScale = scaleX;
    addEventListener(TouchEvent::TOUCH, this, &Obj41Symbol::onTouch);
}

void Obj41Symbol::changeState(State state) {
    _state = state;
    _picture->setTexture(_art.faces[state]);
    filter = _art.glows[state];
    // Without this, the timer of an amber or red verdict could turn a disc plain after it had gone
    // green.
    killDelayedCallsOf(this);
    if (state == STATE_USED || state == STATE_INCORRECT)
        delayedCall(kVerdictSeconds, this, [this] { changeState(STATE_NORMAL); });
}

void Obj41Symbol::glideTo(Point place) {
    disposeAndClear(_glide);
    // The time follows from the distance, so the speed is the same for near and far places: 50
    // design pixels take half a second.
    _glide = tween(this, (place - position()).length() / (kGlideSpeed * G::stageScale))
                 .position(place)
                 .ease(Ease::linear);
}

void Obj41Symbol::lockAt(Point place) {
    disposeAndClear(_glide);
    ballStatus = BALL_LOCKED;
    setPosition(place);
}

void Obj41Symbol::ejectFrom(Point origin) {
    // A glide left running would pull the disc back towards its slot.
    disposeAndClear(_glide);
    ballStatus = BALL_FLOATING;
    velocity = Point::polar(kEjectionSpeed * G::stageScale, (position() - origin).angle());
    pulse(_restingScale + kEjectionSwell);
}

void Obj41Symbol::pulse(double peakScale) {
    // Started in the middle of another pulse, it would leave the disc swollen.
    disposeAndClear(_pulse);
    setScale(_restingScale);
    _pulse = tween(this, 0.5).scale(peakScale).repeat(5).yoyo();
}

// The point is in the disc's own unscaled units, so the picture's half width is the right radius
// at any scale.
DisplayObject* Obj41Symbol::hitTest(Point local, bool forTouch) {
    // Swollen by a pulse, its corners would reach over a neighbour.
    if (local.length() > _picture->width() / 2) return nullptr;
    return Obj41PhysBall::hitTest(local, forTouch);
}

void Obj41Symbol::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    // A finger may still be on a disc that was just judged right; this keeps it from dragging the
    // disc on.
    if (!touch || !touchable) return;
    if (touch->phase == TouchPhase::Ended) return dispatchEventWith(BALL_DROPPED);
    if (touch->phase == TouchPhase::Began) {
        // The finger takes over from a glide, and the held status stops the floating.
        disposeAndClear(_glide);
        ballStatus = BALL_HELD;
        parent()->setChildIndex(this, parent()->numChildren() - 1);
    }
    // The first contact gets here too, so the disc's centre jumps to the finger at once.
    setPosition(touch->getLocation(parent()));
}

}  // namespace vorlax
