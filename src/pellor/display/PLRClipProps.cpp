/*
 * Translates a key frame's attributes into a pose, then either sets that pose on a display object
 * or makes it the goal of a tween. Rotation is the subtle part: equal skews count as a rotation,
 * which may go the shortest way round or make full turns. The ease is read separately by `easeOf`,
 * and `animVars` applies it only if the caller has stored it in the pose.
 */
#include "pellor/display/PLRClipProps.h"

#include "pellor/easing/PLRCustomEase.h"
#include "platform/core/Log.h"
#include "utils/Xml.h"

namespace vorlax {

namespace {

EaseFunction easeOfStrength(double strength) {
    // Written as a negation so that NaN fails the test too and falls back to linear.
    if (!(std::abs(strength) <= 100)) return Ease::linear;
    // Positive strengths slow down towards the end, negative ones speed up from the start. For
    // example, 65 gives `quartOut` and -65 gives `quartIn`. The limits differ slightly by sign: 20
    // is already `quadOut`, while -20 is still linear.
    if (strength >= 80) return Ease::quintOut;
    if (strength >= 60) return Ease::quartOut;
    if (strength >= 40) return Ease::cubicOut;
    if (strength >= 20) return Ease::quadOut;
    if (strength >= -20) return Ease::linear;
    if (strength > -40) return Ease::quadIn;
    if (strength > -60) return Ease::cubicIn;
    if (strength > -80) return Ease::quartIn;
    return Ease::quintIn;
}

}  // namespace

PLRClipProps PLRClipProps::getPropsFromXML(pugi::xml_node element) {
    const auto number = [element](const char* name) { return numberAttribute(element, name); };
    PLRClipProps props{.alpha = number("alpha"),
                       .x = number("x"),
                       .y = number("y"),
                       .scaleX = number("scaleX"),
                       .scaleY = number("scaleY"),
                       .skewX = toRadians(number("skewX")),
                       .skewY = toRadians(number("skewY"))};
    // Only equal skews amount to a rotation.
    if (props.skewX != props.skewY) return props;

    const std::string rotationType = textAttribute(element, "rotationType");
    const double turns = number("rotationTimes");
    if (rotationType == "auto") {
        // Moves the angles over and leaves the plain skews at 0.
        props.shortRotation = {std::exchange(props.skewX, 0), std::exchange(props.skewY, 0)};
    } else if (props.skewX == 0 && turns > 0) {
        // Full turns apply only when the pose itself is unrotated. Two clockwise turns give a goal
        // of 4 pi, and an unrecognised type gives 0.
        const int direction = rotationType == "clockwise" ? 1 : rotationType == "counter-clockwise" ? -1 : 0;
        props.skewX = props.skewY = direction * turns * 2 * kPi;
    }
    return props;
}

PLRClipProps PLRClipProps::getPropsFromXMLList(const std::vector<pugi::xml_node>& list) {
    return getPropsFromXML(list.empty() ? pugi::xml_node() : list.front());
}

EaseFunction PLRClipProps::easeOf(pugi::xml_node frame) {
    const std::string curve = textAttribute(frame, "easeCurve");
    if (curve.empty()) return easeOfStrength(numberAttribute(frame, "tweenEasing"));
    const EaseFunction custom = PLRCustomEase::create(curve);
    // `create` returns an empty function, so a frame with a drawn curve moves linearly.
    return custom ? custom : Ease::linear;
}

void PLRClipProps::animVars(TweenBuilder<DisplayObject>& tween, DisplayObject& target) const {
    tween.alpha(alpha).x(x).y(y).scaleX(scaleX).scaleY(scaleY);
    if (ease) tween.ease(ease);
    if (shortRotation) {
        tween.turnTo(target.skewX, shortRotation->skewX).turnTo(target.skewY, shortRotation->skewY);
    } else {
        tween.to(target.skewX, skewX).to(target.skewY, skewY);
    }
}

void PLRClipProps::applyTo(DisplayObject& target) const {
    target.alpha = alpha;
    target.setPosition(x, y);
    target.scaleX = scaleX;
    target.scaleY = scaleY;
    // The way round matters only to a tween; here the angle is set at once.
    target.skewX = shortRotation ? shortRotation->skewX : skewX;
    target.skewY = shortRotation ? shortRotation->skewY : skewY;
}

std::string PLRClipProps::toString() const {
    return concat("ALPHA: ", alpha, ", SCALE X: ", scaleX, ", SCALE Y: ", scaleY, ", SKEW X: ", skewX,
                  ", SKEW Y: ", skewY, ", X: ", x, ", Y: ", y);
}

}  // namespace vorlax
