/*
 * Builds a wheel from pictures and one kinematic body, and spins it at random speeds. The body
 * holds the true angle; each clock step copies it to the pictures, and the section lookup reads
 * that copy. A light counts as lit exactly when its image is visible, so no separate tally is
 * kept. Speed changes form a chain of delayed calls and tweens that runs until the wheel is
 * stopped.
 */
#include "pellor/orbek/game13/Obj13Rocker.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {

/// Angles in degrees, added to the end of the section that a picture belongs to.
struct Obj13Rocker::Layout {
    int sections;
    double armThickness;
    double firstWedgeTurn;
    double wedgeStep;
    double armTurn;
    double holderTurn;

    // With 8 sections, section 0 ends at 45 degrees and section 7 at 360.
    double endOf(int section) const { return (section + 1) * 360.0 / sections; }
};

namespace {

constexpr Point kCentre{0.5, 0.5};
constexpr Material kGrippy{.elasticity = 0, .friction = 100, .density = 2};

Ref<Texture> picture(const std::string& name) {
    return sheetTexture("game13", name + ".png");
}

bool isLit(const Ref<Image>& light) {
    return light->visible;
}

}  // namespace

Obj13Rocker::Obj13Rocker(int difficulty, Range speeds, Range pauses) : speeds(speeds), pauses(pauses) {
    static constexpr Layout kLayouts[] = {
        {4, 8, 17, 20, 0.5, 2}, {8, 5, 61, 17, 0.5, 2}, {16, 1, 77, 0, -1.5, -2}};
    difficulty = std::clamp(difficulty, 1, 3);
    touchable = false;
    createPictures(difficulty, kLayouts[difficulty - 1]);
    // The pictures come first because the shapes need the radius worked out there.
    createBody(kLayouts[difficulty - 1]);
    _body->angularVel = drawSpeed();
    changeSpeedLater();
    gameClock().add(this);
}

void Obj13Rocker::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

void Obj13Rocker::advanceTime(double) {
    rotation = _body->rotation;
    // Turning the glow back by the same angle keeps it still on the stage while the rest spins.
    _glow->rotation = -rotation;
}

void Obj13Rocker::stop() {
    // Both kills must come before the new tween: they break the chain whichever half is running,
    // and the second would also remove the slowing tween.
    killDelayedCallsOf(this);
    killTweensOf(_body);
    tween(_body, 2).to(_body->angularVel, 0);
    _bug->stop();
}

int Obj13Rocker::sectionAt(Point point) const {
    const double turns = ((point - position()).angle() - rotation) / (2 * kPi);
    // Dropping whole turns wraps negative angles: with 8 sections, -30 degrees becomes 0.917 of a
    // turn and gives section 7. The remainder catches a fraction that rounds up to a full turn,
    // which would give 8.
    return toInt32((turns - std::floor(turns)) * sections()) % sections();
}

bool Obj13Rocker::showLight(int section) {
    const auto dark = std::ranges::find_if_not(_lights[section], isLit);
    if (dark == _lights[section].end()) return false;
    (*dark)->visible = true;
    return true;
}

// Takes the last lit wedge of the lowest section that has one, so the lights left in a section are
// still an unbroken run from its first wedge.
bool Obj13Rocker::hideLight() {
    for (const auto& lights : _lights) {
        const auto lit = std::find_if(lights.rbegin(), lights.rend(), isLit);
        if (lit == lights.rend()) continue;
        (*lit)->visible = false;
        return true;
    }
    return false;
}

int Obj13Rocker::unlitIn(int section) const {
    return static_cast<int>(std::ssize(_lights[section]) - std::ranges::count_if(_lights[section], isLit));
}

int Obj13Rocker::litCount() const {
    int lit = kLights;
    for (int section = 0; section < sections(); ++section) lit -= unlitIn(section);
    return lit;
}

void Obj13Rocker::createPictures(int difficulty, const Layout& layout) {
    const double diameter = 0.6 * G::stageHeight;
    _radius = toInt32(half(diameter) - 10 * G::stageScale);

    const Ref<Texture> disc = picture("base_disc");
    const double scale = diameter / disc->width();
    addPicture(disc, kCentre, scale);
    createSections(difficulty, layout, scale);
    _glow = addPicture(picture("base_disc_glow"), kCentre, 1.8 * scale);
    addPicture(picture(concat("rocker_armsHolder_complete_", difficulty)), kCentre, scale, layout.holderTurn);

    const Ref<Texture> arm = picture("single_arm");
    for (int section = 0; section < layout.sections; ++section) {
        addPicture(arm, {0.5, 1}, (_radius + 15 * G::stageScale) / arm->height(),
                   layout.endOf(section) + layout.armTurn);
    }
    const Ref<Texture> cap = picture("rocker_centre");
    addPicture(cap, {0.48, 0.48}, 0.35 * diameter / cap->width());
    _bug = add<BugSpikes>();
    _bug->scaleToWidth(0.15 * diameter);
}

void Obj13Rocker::createSections(int difficulty, const Layout& layout, double scale) {
    const std::string stem = concat("rocker_segment_", difficulty);
    const Ref<Texture> red = picture(stem + "_red_b"), yellow = picture(stem + "_yellow_b"),
                       lit = picture(stem + "_yellow");
    // Half the sections are yellow, so 4, 8 or 16 sections give 4, 2 or 1 wedges each, and 8
    // lights in every layout.
    const int wedges = kLights / (layout.sections / 2);
    const auto addWedges = [&](int section, const Ref<Texture>& texture) {
        std::vector<Ref<Image>> added;
        for (int k = 0; k < wedges; ++k) {
            // An unturned picture points up, 90 degrees before the x axis. With 4 sections the
            // first wedge of section 0 turns 90 + 17 = 107 degrees and so points 17 degrees into
            // its section.
            const double turn = layout.endOf(section) + layout.firstWedgeTurn + layout.wedgeStep * k;
            added.push_back(addPicture(texture, {0.5, 1.1}, scale, turn));
        }
        return added;
    };
    _lights.resize(layout.sections);
    for (int section = 0; section < layout.sections; ++section) {
        const bool isYellow = section % 2 == 0;
        addWedges(section, isYellow ? yellow : red);
        // The lit wedges share the turns of the dull ones, so showing one covers the wedge beneath
        // it.
        if (isYellow) _lights[section] = addWedges(section, lit);
        for (const auto& light : _lights[section]) light->visible = false;
    }
}

void Obj13Rocker::createBody(const Layout& layout) {
    const double sf = G::stageScale;
    const Shape arm = Shape::rectangle({-5, -5, _radius + std::trunc(6 * sf), layout.armThickness * sf});
    // The disc is a sensor that only reports ticks; the arms are solid and stand on the borders
    // between sections.
    std::vector shapes{Shape::circle(_radius - 5).asSensor()};
    for (int section = 0; section < layout.sections; ++section)
        shapes.push_back(arm.rotated(toRadians(layout.endOf(section))));
    _body = make<Body>(BodyType::Kinematic, std::move(shapes));
    _body->setMaterial(kGrippy);
    _body->cbType = PhysGlobals::CBTYPE_STICKY_PLATFORM;
    _body->setUserData(PhysicsTypes::STICKY_PLATFORM, this);
    _body->setSpace(PhysGlobals::SPACE);
}

/// The pivot is given in shares of the picture's size.
Ref<Image> Obj13Rocker::addPicture(const Ref<Texture>& texture, Point pivot, double scale, double degrees) {
    auto image = add<Image>(texture);
    image->pivotX = pivot.x * texture->width();
    image->pivotY = pivot.y * texture->height();
    image->setScale(scale);
    image->rotation = toRadians(degrees);
    return image;
}

double Obj13Rocker::drawSpeed() const {
    const double speed = getRandom(speeds.max, speeds.min);
    return Random::below(2) == 0 ? speed : -speed;
}

// The next wait starts after the one-second change ends, so changes begin a pause plus one second
// apart.
void Obj13Rocker::changeSpeedLater() {
    delayedCall(getRandom(pauses.max, pauses.min), this, [this] {
        tween(_body, 1).to(_body->angularVel, drawSpeed()).ease(Ease::quadInOut).onComplete(this, [this] {
            changeSpeedLater();
        });
    });
}

}  // namespace vorlax
