/*
 * Mirrors one game body in Box2D, converting between pixels in double and metres in float.
 * `beforeStep` settles the pin, replaces unusable numbers and then sets type, fixtures, transform
 * and velocity before the spring, which needs the final mass and place. `afterStep` copies back
 * what the simulation changed. `_pin` lasts for one step, while `_spring` stays for as long as the
 * same soft pin is asked for again. `_stepStart` lets `senses` sweep the path of the step.
 */
#include "platform/physics/NativeBody.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Numbers.h"

namespace platform::physics {
namespace {

constexpr double kLargest = 1e6;
constexpr float kSpringHertz = 5;
constexpr float kSpringDampingRatio = 0.7f;
constexpr float kSpringForcePerKilo = 1e6f;
constexpr float kSmallestArea = 1e-5f;
constexpr double kSweepStepMetres = 0.05;
constexpr int kMostSweepSteps = 32;

double sane(double value, double fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, -kLargest, kLargest);
}

Point sane(Point value, Point fallback) {
    return {sane(value.x, fallback.x), sane(value.y, fallback.y)};
}

b2Vec2 toMetres(Point pixels, double scale) {
    // The clamp comes before the division, so the bound is in pixels: at 100 pixels to the metre,
    // 250 gives 2.5 and nothing exceeds 10000 metres.
    const Point metres = sane(pixels, {}) / scale;
    return {static_cast<float>(metres.x), static_cast<float>(metres.y)};
}

Point toPixels(b2Vec2 metres, double scale) {
    return Point{metres.x, metres.y} * scale;
}

/// Fills in the polygon by hand, because `b2PolygonShape::Set` aborts on slivers. False for one of those.
bool setCorners(b2PolygonShape& polygon, std::vector<b2Vec2> corners) {
    const auto coincide = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) < b2_linearSlop / 2; };
    // Near-equal neighbours go first, since an edge without length has no direction to take a
    // normal from. The loop below does the same where the outline closes.
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    while (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();

    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
    // Fewer than three corners leave the area at 0 and are refused here too.
    if (std::abs(area) < kSmallestArea) return false;
    // The normals below point outwards only when the area is positive, so the other winding is
    // turned round.
    if (area < 0) std::ranges::reverse(corners);

    polygon.m_count = static_cast<int>(corners.size());
    polygon.m_centroid.SetZero();
    for (int i = 0; i < polygon.m_count; ++i) {
        polygon.m_vertices[i] = corners[i];
        polygon.m_normals[i] = b2Cross(corners[(i + 1) % polygon.m_count] - corners[i], 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += 1.0f / static_cast<float>(polygon.m_count) * corners[i];
    }
    return true;
}

}  // namespace

// The Box2D body starts static and without fixtures; the raised flag makes the first `beforeStep`
// build them. `of` reads back the address stored here, so `body` must not move in memory while
// this object lives.
NativeBody::NativeBody(Body& body, b2World& world, b2Body& ground, double pixelsPerMetre)
    : _body(body), _world(world), _ground(ground), _scale(pixelsPerMetre) {
    b2BodyDef definition;
    definition.position = toMetres(body.position, _scale);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    _native = world.CreateBody(&definition);
    body._shapesChanged = true;
}

// Box2D destroys the fixtures and any attached joint along with the body, so the spring needs no
// call of its own. The world must still exist and must not be in the middle of a step.
NativeBody::~NativeBody() {
    _world.DestroyBody(_native);
}

Body& NativeBody::of(b2Body& native) {
    return *reinterpret_cast<Body*>(native.GetUserData().pointer);
}

// A later call before the same step replaces an earlier one.
void NativeBody::pin(Point worldAnchor, Point localAnchor, bool stiff) {
    if (_body.allowMovement) _pin = Pin{worldAnchor, localAnchor, stiff};
}

void NativeBody::beforeStep(double linearDrag, double angularDrag) {
    // Puts the turned local anchor on the world anchor: world (100, 50) and local (10, 0) at
    // rotation 0 give position (90, 50). Coming before `rejectBadNumbers`, it has a NaN anchor
    // caught as well.
    if (_pin && _pin->stiff) _body.position = _pin->world - _pin->local.rotated(_body.rotation);
    // Held bodies are kinematic, and Box2D moves those by their velocity, so it must be zero.
    if (!_body.allowMovement || (_pin && _pin->stiff)) _body.velocity = {};
    if (!_body.allowRotation) _body.angularVel = 0;
    rejectBadNumbers();
    updateType();
    // A change of this flag zeroes Box2D's angular velocity, so the velocity has to be set after
    // it.
    _native->SetFixedRotation(!_body.allowRotation);
    if (std::exchange(_body._shapesChanged, false)) buildFixtures();

    const b2Vec2 position = toMetres(_body.position, _scale);
    const auto angle = static_cast<float>(_body.rotation);
    if (position != _native->GetPosition() || angle != _native->GetAngle())
        _native->SetTransform(position, angle);
    _native->SetLinearVelocity(toMetres(_body.velocity, _scale));
    _native->SetAngularVelocity(static_cast<float>(_body.angularVel));
    _native->SetLinearDamping(static_cast<float>(linearDrag));
    _native->SetAngularDamping(static_cast<float>(angularDrag));
    _native->SetBullet(_body.isBullet);
    updateSpring();
    // Cleared only after `updateType` and `updateSpring` have read it; a joint must ask again
    // before each step.
    _pin.reset();
    _stepStart = _body.position;
}

void NativeBody::afterStep() {
    // What Box2D has not moved keeps its exact numbers.
    if (_native->GetPosition() != toMetres(_body.position, _scale))
        _body.position = toPixels(_native->GetPosition(), _scale);
    if (_native->GetAngle() != static_cast<float>(_body.rotation)) _body.rotation = _native->GetAngle();
    if (_native->GetType() != b2_dynamicBody) return;
    _body.velocity = toPixels(_native->GetLinearVelocity(), _scale);
    _body.angularVel = _native->GetAngularVelocity();
}

bool NativeBody::senses(const NativeBody& other) const {
    const Point travel = (other._body.position - other._stepStart) - (_body.position - _stepStart);
    // One sample for every 0.05 metres: at 100 pixels to the metre, a relative travel of 42 pixels
    // gives 8. Beyond 1.6 metres the count stays at 32 and the samples lie farther apart.
    const int steps = std::clamp(toInt32(travel.length() / _scale / kSweepStepMetres), 1, kMostSweepSteps);
    for (const b2Fixture* sensor = _native->GetFixtureList(); sensor; sensor = sensor->GetNext()) {
        if (!sensor->IsSensor()) continue;
        for (const b2Fixture* solid = other._native->GetFixtureList(); solid; solid = solid->GetNext()) {
            for (int back = 0; back < steps && !solid->IsSensor(); ++back) {
                b2Transform place = other._native->GetTransform();
                // Sample 0 is the place after the step, and each further one goes back by an equal
                // share of the travel. Both rotations stay those after the step.
                place.p -= toMetres(travel * back / steps, _scale);
                if (b2TestOverlap(sensor->GetShape(), 0, solid->GetShape(), 0, _native->GetTransform(),
                                  place))
                    return true;
            }
        }
    }
    return false;
}

void NativeBody::rejectBadNumbers() {
    _body.position = sane(_body.position, toPixels(_native->GetPosition(), _scale));
    _body.rotation = sane(_body.rotation, _native->GetAngle());
    _body.velocity = sane(_body.velocity, {});
    _body.angularVel = sane(_body.angularVel, 0);
}

void NativeBody::updateType() {
    // A huge mass would still creep, and a revolute joint falls short of a finger's jumps.
    const bool isHeld = !_body.allowMovement || (_pin && _pin->stiff);
    b2BodyType type = b2_dynamicBody;
    if (_body.type == BodyType::Kinematic || isHeld) type = b2_kinematicBody;
    // Tested last, so that static wins over a pin or a body that may not move.
    if (_body.type == BodyType::Static) type = b2_staticBody;
    if (type == _native->GetType()) return;
    // The spring's force and stiffness came from the old mass. `updateSpring` makes a new one if
    // it is still wanted.
    dropSpring();
    _native->SetType(type);
}

void NativeBody::buildFixtures() {
    dropSpring();
    while (b2Fixture* fixture = _native->GetFixtureList()) _native->DestroyFixture(fixture);
    // The stated mass is set aside while `mass()` runs, so that the ratio compares it with the
    // mass from the shapes. A stated 6 over a natural 2 triples every density.
    const std::optional<double> stated = std::exchange(_body.statedMass, std::nullopt);
    const double natural = _body.mass();
    _body.statedMass = stated;
    for (const Shape& shape : _body._shapes) addFixture(shape, stated && natural > 0 ? *stated / natural : 1);
}

void NativeBody::addFixture(const Shape& shape, double densityFactor) {
    b2FixtureDef definition;
    definition.restitution = static_cast<float>(std::clamp(sane(shape.material.elasticity, 0), 0.0, 1.0));
    definition.restitutionThreshold = 0;
    definition.friction = static_cast<float>(std::max(sane(shape.material.friction, 0), 0.0));
    definition.density =
        static_cast<float>(std::max(sane(shape.material.density * densityFactor, 1), 0.0) * kDensityScale);
    definition.isSensor = shape.sensor;
    // Box2D's filter fields hold 16 bits, so the default mask `~0` becomes 0xFFFF.
    definition.filter.categoryBits = static_cast<uint16>(shape.group);
    // Overlaps are worked out in `senses`: Box2D's own end falsely whenever a body changes its type.
    definition.filter.maskBits = shape.sensor ? 0 : static_cast<uint16>(shape.mask);

    if (shape.isCircle()) {
        b2CircleShape circle;
        circle.m_p = toMetres(shape.centre, _scale);
        circle.m_radius = std::max(toMetres({shape.radius, 0}, _scale).x, b2_linearSlop);
        definition.shape = &circle;
        _native->CreateFixture(&definition);
        return;
    }
    // A polygon with more corners than Box2D takes becomes a fan of smaller ones.
    const std::size_t count = shape.vertices.size();
    // Each piece is corner 0 plus a run that starts at the last corner of the run before, so no
    // gap is left. With a limit of 8, 12 corners give 0 with 1 to 7, then 0 with 7 to 11.
    for (std::size_t first = 1; first + 1 < count; first += b2_maxPolygonVertices - 2) {
        std::vector<b2Vec2> corners{toMetres(shape.vertices[0], _scale)};
        for (std::size_t i = first; i < count && corners.size() < b2_maxPolygonVertices; ++i) {
            corners.push_back(toMetres(shape.vertices[i], _scale));
        }
        b2PolygonShape polygon;
        definition.shape = &polygon;
        if (setCorners(polygon, std::move(corners))) _native->CreateFixture(&definition);
    }
}

void NativeBody::updateSpring() {
    const bool wanted = _pin && _native->GetType() == b2_dynamicBody && _native->GetMass() > 0;
    // A mouse joint keeps the body point it was made with, so another local anchor needs another
    // joint.
    if (!wanted || _pin->local != _springAnchor) dropSpring();
    if (!wanted) return;
    if (!_spring) {
        b2MouseJointDef definition;
        definition.bodyA = &_ground;
        definition.bodyB = _native;
        // The joint grips the body point that lies under its first target, so that has to be the
        // anchor's present place. The real target is set at the end.
        definition.target = _native->GetWorldPoint(toMetres(_pin->local, _scale));
        definition.maxForce = kSpringForcePerKilo * _native->GetMass();
        b2LinearStiffness(definition.stiffness, definition.damping, kSpringHertz, kSpringDampingRatio,
                          &_ground, _native);
        _spring = static_cast<b2MouseJoint*>(_world.CreateJoint(&definition));
        _springAnchor = _pin->local;
    }
    _spring->SetTarget(toMetres(_pin->world, _scale));
}

void NativeBody::dropSpring() {
    if (_spring) _world.DestroyJoint(std::exchange(_spring, nullptr));
}

}  // namespace platform::physics
