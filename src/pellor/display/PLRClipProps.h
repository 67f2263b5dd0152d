#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/scene/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace vorlax {
using namespace platform;

/// How one part of a `PLRClip` stands at one key frame. Angles are radians.
struct PLRClipProps {
    /// Skews that are reached the shortest way round.
    struct ShortRotation {
        double skewX, skewY;
    };

    /// A missing number reads as 0, also for `alpha` and the scales.
    static PLRClipProps getPropsFromXML(pugi::xml_node element);
    /// Reads the first element; an empty list reads as an element without attributes.
    static PLRClipProps getPropsFromXMLList(const std::vector<pugi::xml_node>& list);
    /// The ease with which a key frame leads to the next.
    static EaseFunction easeOf(pugi::xml_node frame);

    /// Makes these properties the goals of a tween.
    void animVars(TweenBuilder<DisplayObject>& tween, DisplayObject& target) const;
    void applyTo(DisplayObject& target) const;
    std::string toString() const;

    double alpha = 1;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double skewX = 0, skewY = 0;
    EaseFunction ease;
    /// Stands in for `skewX` and `skewY` when it is set.
    std::optional<ShortRotation> shortRotation;
};

}  // namespace vorlax
