/*
 * Shows a state as a stack of centred pictures: a back that may turn, the fixed front, and on top
 * either an icon or the time left. `changeState` tears down what the last state added and builds
 * the next one. For the game timer it also starts a countdown, whose reports reach `showTime`. The
 * frame listener turns the back for as long as the state asks for it.
 */
#include "components/StatusDial.h"

#include "G.h"
#include "platform/scene/TextField.h"
#include "stavel/managers/display/Sheets.h"
#include "utils/Xml.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

constexpr std::string_view kGradientBack = "spinnerGradientYellow.png";
constexpr std::string_view kSolidBack = "spinnerSolidYellow.png";
constexpr Color kUntinted = 0xFFFFFF;
constexpr Color kSynchronisedTint = 0xFEE900;
constexpr Color kWarningTint = 0xFF0000;
constexpr Color kTimeColor = 0xECD300;
// A full turn takes 72 frames, so the speed follows the frame rate.
constexpr double kTurnPerFrame = toRadians(5);

Ref<Image> dialPicture(std::string_view frame, Color tint) {
    const Ref<Image> picture = sheetImage("common", frame);
    picture->pivotX = half(picture->width());
    picture->pivotY = half(picture->height());
    picture->smoothing = Smoothing::Trilinear;
    picture->setColor(tint);
    return picture;
}

}  // namespace

StatusDial::StatusDial() : _front(dialPicture("spinnerFront.png", kUntinted)) {
    addChild(_front);
    // The countdown's callback captures `this`, so it must end with the dial.
    _countdownOwner.endWith(*this);
    addEventListener(Event::ENTER_FRAME, this, [this] {
        if (_isSpinning) _back->rotation += kTurnPerFrame;
    });
}

void StatusDial::changeState(std::string_view state) {
    // Ended first, so that no late report adds a time field to the new state.
    _countdownOwner.endDependents();
    disposeAndClear(_time);
    disposeAndClear(_icon);

    if (state == GAME_TIMER) {
        showBack(kGradientBack, kUntinted, true);
        startCountdown();
    } else if (state == SYNCHRONISED) {
        showBack(kSolidBack, kUntinted, false);
        showIcon(kSynchronisedTint);
    } else {
        // `LISTENING` and unknown names come here too, and show untinted.
        const Color tint = state == CHECK_SYSTEM ? kWarningTint : kUntinted;
        showBack(kGradientBack, tint, true);
        showIcon(tint);
    }
}

std::string StatusDial::countdownText(double secondsLeft) {
    const std::string time = MarluneWatermark::timeToString(secondsLeft);
    // From "00:01:05" this takes "01" and "05" and gives "1:05"; from "00:00:07" it gives "7".
    const std::size_t minutesAt = time.find(':') + 1;
    const int minutes = toInt(time.substr(minutesAt, 2));
    const std::string seconds = time.substr(minutesAt + 3, 2);
    return minutes == 0 ? concat(toInt(seconds)) : concat(minutes, ":", seconds);
}

Ref<TextField> StatusDial::addTimeField(double fieldWidth, double fieldHeight, double fontSize) {
    const auto field = add<TextField>(fieldWidth, fieldHeight, "", G::font1Medium, fontSize, kTimeColor);
    field->format.wordWrap = false;
    field->format.shrinkToFit = true;
    field->centrePivot();
    return field;
}

void StatusDial::showBack(std::string_view frame, Color tint, bool isSpinning) {
    disposeAndClear(_back);
    _back = dialPicture(frame, tint);
    addChildAt(_back, 0);
    _isSpinning = isSpinning;
}

void StatusDial::showIcon(Color tint) {
    _icon = dialPicture("listeningIcon.png", tint);
    addChild(_icon);
}

void StatusDial::startCountdown() {
    // Without a started detector the dial still turns, but shows no time.
    if (!MarluneManager::isStarted()) return;
    MarluneManager::watermark()->countDownTo(
        "gameStart", level(), &_countdownOwner,
        [this](const CountdownReport& report) { showTime(report.secondsLeft); });
}

void StatusDial::showTime(double secondsLeft) {
    // `changeState` clears the field, so the first report of each countdown makes a new one.
    if (!_time) _time = createTimeField();
    _time->text = countdownText(secondsLeft);
}

}  // namespace vorlax
