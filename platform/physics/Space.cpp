/*
 * Runs a Box2D world and turns its contacts and sensor overlaps into one begin and one end report
 * per pair of bodies. `step` passes joints and bodies to Box2D, simulates, copies the results back
 * and gathers the current pairs in `_found`. `queueChanges` compares these with the pairs of the
 * step before, first for collisions and then for sensors. Handlers run last, when Box2D has
 * finished its step and the pair lists are settled, so they may add or remove bodies.
 */
#include "platform/physics/Space.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/LiveCounts.h"
#include "platform/physics/NativeBody.h"

namespace platform::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool isEnd(Interaction interaction) {
    return interaction == Interaction::CollisionEnd || interaction == Interaction::SensorEnd;
}

template <class T>
bool holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

class Space::Engine : public b2ContactListener {
public:
    explicit Engine(Space& space) : _space(space) {
        const b2BodyDef still;
        // Has no fixtures, so it touches nothing; it is the fixed end that springs need.
        ground = world.CreateBody(&still);
        // Box2D does not wake sleeping bodies when gravity changes, so with sleeping on, a new
        // `gravity` could leave resting bodies hanging.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }

    /// A fast bounce can begin and end within one step, so beginnings are noted as they happen.
    void BeginContact(b2Contact* contact) override { note(*contact); }

    void note(b2Contact& contact) {
        Pair pair{&NativeBody::of(*contact.GetFixtureA()->GetBody()),
                  &NativeBody::of(*contact.GetFixtureB()->GetBody())};
        // Pairs are equal in either order, so bodies that touch with several fixtures are noted
        // once, with the point found first.
        if (holds(_space._found, pair)) return;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        pair.point = Point{manifold.points[0].x, manifold.points[0].y} * _space._pixelsPerMetre;
        _space._found.push_back(std::move(pair));
    }

    b2World world{{0, 0}};
    b2Body* ground;

private:
    Space& _space;
};

class Space::Listener : public Object {
public:
    Listener(Interaction interaction, CbType first, CbType second,
             std::function<void(const Contact&)> handler)
        : interaction(interaction), first(first), second(second), handler(std::move(handler)) {
        ++liveCounts.listeners;
    }

    bool matches(const Body& a, const Body& b) const { return a.cbType == first && b.cbType == second; }
    bool isSensor() const {
        return interaction == Interaction::SensorBegin || interaction == Interaction::SensorEnd;
    }

    const Interaction interaction;
    const CbType first;
    const CbType second;
    const std::function<void(const Contact&)> handler;

private:
    void onDispose() override { --liveCounts.listeners; }
};

// A scale of 2 gives 200 pixels to the metre, so things drawn twice as large keep their size in
// Box2D.
Space::Space(double scale)
    : _pixelsPerMetre(kPixelsPerMetre * scale), _engine(std::make_unique<Engine>(*this)) {}

// The bodies have to leave while the engine still exists, because each `NativeBody` destroys its
// Box2D body through the world.
Space::~Space() {
    clear();
}

void Space::addListener(Interaction interaction, CbType first, CbType second, Owner owner,
                        std::function<void(const Contact&)> handler) {
    if (isDisposed()) return;
    const auto listener = make<Listener>(interaction, first, second, std::move(handler));
    _listeners.add(listener);
    listener->endWith(*owner);
}

void Space::clearListeners() {
    _listeners.forEach([](Listener& listener) { listener.dispose(); });
}

void Space::clear() {
    clearListeners();
    while (!_joints.empty()) _joints.back()->leaveSpace();
    while (!_bodies.empty()) _bodies.back()->leaveSpace();
    _colliding.clear();
    _overlapping.clear();
}

void Space::step(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (isDisposed() || !(seconds > 0)) return;
    // Joints go first, because a body uses up its pin in its own `beforeStep`.
    for (const auto& joint : _joints) joint->beforeStep();
    for (const auto& body : _bodies) body->_native->beforeStep(worldLinearDrag, worldAngularDrag);
    const Point pull = gravity / _pixelsPerMetre;
    _engine->world.SetGravity({static_cast<float>(pull.x), static_cast<float>(pull.y)});
    _engine->world.Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
    for (const auto& body : _bodies) body->_native->afterStep();

    findCollisions();
    // Empties `_found`, which the overlaps then fill afresh; the two searches must not run back to
    // back.
    queueChanges(_colliding, Interaction::CollisionBegin, Interaction::CollisionEnd);
    findOverlaps();
    queueChanges(_overlapping, Interaction::SensorBegin, Interaction::SensorEnd);
    // `clear` leaves `_reports` alone, so this loop stays valid when a handler empties the space.
    for (const bool ends : {true, false}) {
        for (const Report& report : _reports) {
            if (isEnd(report.interaction) == ends) deliver(report);
        }
    }
    _reports.clear();
}

void Space::add(Body& body) {
    if (isDisposed()) return;
    _bodies.emplace_back(&body);
    body._space = this;
    body._native = std::make_unique<NativeBody>(body, _engine->world, *_engine->ground, _pixelsPerMetre);
}

void Space::remove(Body& body) {
    body._native.reset();
    body._space = nullptr;
    // Comes last, since the list may hold the last reference to the body.
    std::erase(_bodies, &body);
}

void Space::findCollisions() {
    for (b2Contact* contact = _engine->world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) _engine->note(*contact);
    }
}

void Space::findOverlaps() {
    _listeners.forEach([this](const Listener& listener) {
        // Only pairs that a sensor listener names are tested, which spares the sweep for all
        // others.
        if (!listener.isSensor()) return;
        for (const auto& a : _bodies) {
            for (const auto& b : _bodies) {
                if (a == b || !listener.matches(*a, *b) || holds(_found, {a, b})) continue;
                // Either body may be the one that carries the sensor, so both directions are
                // tried.
                if (b->_native->senses(*a->_native) || a->_native->senses(*b->_native))
                    _found.push_back({a, b});
            }
        }
    });
}

// With AB and BC before and BC and CD found, AB ends, CD begins and BC is not reported. Afterwards
// `before` holds the found pairs and `_found` is empty for the next search.
void Space::queueChanges(std::vector<Pair>& before, Interaction begin, Interaction end) {
    for (const Pair& pair : before) {
        if (!holds(_found, pair)) _reports.push_back({end, pair});
    }
    for (const Pair& pair : _found) {
        if (!holds(before, pair)) _reports.push_back({begin, pair});
    }
    before.swap(_found);
    _found.clear();
}

void Space::deliver(const Report& report) {
    Body& a = *report.pair.a;
    Body& b = *report.pair.b;
    _listeners.forEach([&](const Listener& listener) {
        if (listener.interaction != report.interaction) return;
        if (listener.matches(a, b)) {
            listener.handler({a, b, report.pair.point});
        } else if (listener.matches(b, a)) {
            listener.handler({b, a, report.pair.point});
        }
    });
}

}  // namespace platform::physics
