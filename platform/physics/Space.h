#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/SnapshotList.h"
#include "platform/physics/Body.h"
#include "platform/physics/PivotJoint.h"

namespace platform::physics {

enum class Interaction { CollisionBegin, CollisionEnd, SensorBegin, SensorEnd };

/// The two bodies, in the order in which the listener named their types.
struct Contact {
    Body& first;
    Body& second;
    /// Where a collision began.
    Point point;
};

/// A world of bodies and joints, which it keeps alive while they are in it.
///
/// Contacts are reported once per pair of bodies, after the step, ends before beginnings. A handler may do
/// anything, even dispose the space. A contact whose body has left the space ends at the next step.
class Space : public Object {
public:
    static constexpr double kPixelsPerMetre = 100;

    /// `scale` is how much larger than their design size things are drawn.
    explicit Space(double scale = 1);
    ~Space() override;

    /// The listener ends with its owner.
    void addListener(Interaction interaction, CbType first, CbType second, Owner owner,
                     std::function<void(const Contact&)> handler);
    void clearListeners();
    /// Removes every listener, joint and body.
    void clear();

    void step(double seconds);

    const std::vector<Ref<Body>>& bodies() const { return _bodies; }
    double pixelsPerMetre() const { return _pixelsPerMetre; }

    /// Outlines every shape, joint and contact.
    void drawDebug(Bitmap& bitmap) const;

    /// Pixels per second squared.
    Point gravity;
    /// The share of its speed that a body loses per second.
    double worldLinearDrag = 0.02;
    double worldAngularDrag = 0.02;

private:
    friend class Body;
    friend class PivotJoint;
    class Engine;
    class Listener;

    struct Pair {
        Ref<Body> a;
        Ref<Body> b;
        Point point;

        bool operator==(const Pair& other) const {
            return (a == other.a && b == other.b) || (a == other.b && b == other.a);
        }
    };

    struct Report {
        Interaction interaction;
        Pair pair;
    };

    void onDispose() override { clear(); }
    void add(Body& body);
    void remove(Body& body);
    void findCollisions();
    void findOverlaps();
    void queueChanges(std::vector<Pair>& before, Interaction begin, Interaction end);
    void deliver(const Report& report);

    double _pixelsPerMetre;
    std::unique_ptr<Engine> _engine;
    std::vector<Ref<Body>> _bodies;
    std::vector<Ref<PivotJoint>> _joints;
    SnapshotList<Listener> _listeners;
    std::vector<Pair> _colliding;
    std::vector<Pair> _overlapping;
    std::vector<Pair> _found;
    std::vector<Report> _reports;
};

}  // namespace platform::physics
