/*
 * Reads an XML particle description into settings, converting angles to radians. `Description`
 * parses the text on construction and looks up one element per request; a malformed document, a
 * non-finite number or a particle count out of range throws an error that starts with the file
 * name.
 */
#include "platform/scene/ParticleSettings.h"

#include <strings.h>

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kMaxParticles = 16384;
/// The format gives blend factors by their OpenGL numbers.
constexpr double kBlendFactorOne = 1;

class Description {
public:
    Description(std::string_view text, std::string_view fileName) : _fileName(fileName) {
        // `load_buffer` works on its own copy, so the text need not outlive this call.
        const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
        if (!result) fail(result.description());
    }

    /// 0 where the description is silent. Editors disagree on the capitals in the elements' names.
    double number(const char* element, const char* attribute = "value") const {
        // Takes the first match among the root's direct children. Only case is forgiven: a name
        // with different letters is not found.
        const pugi::xml_node node = _document.document_element().find_child(
            [element](pugi::xml_node child) { return strcasecmp(child.name(), element) == 0; });
        // In pugixml a missing node or attribute can still be asked and yields empty text, so
        // absence needs no check of its own.
        const double value = toNumber(node.attribute(attribute).value());
        // Keeps NaN and infinity out of the settings, and out of the range check in `parse`, where
        // NaN would pass both comparisons.
        if (!std::isfinite(value)) fail(concat(element, " is not a number"));
        return value;
    }

    double angle(const char* element) const { return toRadians(number(element)); }

    // The four channels are taken as written, without limiting their range.
    ParticleColor color(const char* element) const {
        return {number(element, "red"), number(element, "green"), number(element, "blue"),
                number(element, "alpha")};
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(concat(_fileName, ": ", reason));
    }

private:
    // A view only: the caller's file name must live as long as this object, since `fail` reads it.
    std::string_view _fileName;
    pugi::xml_document _document;
};

}  // namespace

ParticleSettings ParticleSettings::parse(std::string_view description, std::string_view fileName) {
    const Description in(description, fileName);
    const double count = in.number("maxParticles");
    // Checked before the conversion to an integer; 1 and 16384 are accepted, 0.5 and 16385 throw.
    if (count < 1 || count > kMaxParticles) in.fail(concat("maxParticles must be from 1 to ", kMaxParticles));
    // Designated initialisers must follow the order in which the members are declared. They are
    // also evaluated in that order, so with several bad numbers the first one listed here is
    // reported.
    return {
        .emitterType = in.number("emitterType") == 0 ? EmitterType::Gravity : EmitterType::Radial,
        .emitterXVariance = in.number("sourcePositionVariance", "x"),
        .emitterYVariance = in.number("sourcePositionVariance", "y"),
        .maxNumParticles = toInt32(count),
        .lifespan = in.number("particleLifeSpan"),
        .lifespanVariance = in.number("particleLifespanVariance"),
        .startSize = in.number("startParticleSize"),
        .startSizeVariance = in.number("startParticleSizeVariance"),
        .endSize = in.number("finishParticleSize"),
        .endSizeVariance = in.number("finishParticleSizeVariance"),
        .emitAngle = in.angle("angle"),
        .emitAngleVariance = in.angle("angleVariance"),
        .startRotation = in.angle("rotationStart"),
        .startRotationVariance = in.angle("rotationStartVariance"),
        .endRotation = in.angle("rotationEnd"),
        .endRotationVariance = in.angle("rotationEndVariance"),
        .startColor = in.color("startColor"),
        .startColorVariance = in.color("startColorVariance"),
        .endColor = in.color("finishColor"),
        .endColorVariance = in.color("finishColorVariance"),
        .particleBlendMode =
            in.number("blendFuncDestination") == kBlendFactorOne ? BlendMode::Add : BlendMode::Normal,
        .speed = in.number("speed"),
        .speedVariance = in.number("speedVariance"),
        .gravityX = in.number("gravity", "x"),
        .gravityY = in.number("gravity", "y"),
        .radialAcceleration = in.number("radialAcceleration"),
        .radialAccelerationVariance = in.number("radialAccelVariance"),
        .tangentialAcceleration = in.number("tangentialAcceleration"),
        .tangentialAccelerationVariance = in.number("tangentialAccelVariance"),
        .maxRadius = in.number("maxRadius"),
        .maxRadiusVariance = in.number("maxRadiusVariance"),
        .minRadius = in.number("minRadius"),
        .rotatePerSecond = in.angle("rotatePerSecond"),
        .rotatePerSecondVariance = in.angle("rotatePerSecondVariance"),
    };
}

}  // namespace platform
