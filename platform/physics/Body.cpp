/*
 * Holds a body's shapes and motion, and manages its membership of a space. The methods that alter
 * the shapes also set `_shapesChanged`, and a new one must do the same. Joining and leaving go
 * through the space's add() and remove(); `_space` is not assigned here.
 */
#include "platform/physics/Body.h"

#include "platform/core/LiveCounts.h"
#include "platform/physics/NativeBody.h"
#include "platform/physics/Space.h"

namespace platform::physics {

Body::Body(BodyType type, std::vector<Shape> shapes) : type(type), _shapes(std::move(shapes)) {
    ++liveCounts.bodies;
}

Body::~Body() {
    --liveCounts.bodies;
}

void Body::setSpace(Arg<Space> space) {
    if (space.get() == _space) return;
    // The old space is left first, so the body is not in two at once. A disposed body leaves but
    // cannot join.
    leaveSpace();
    if (space.get() && !isDisposed()) space->add(*this);
}

void Body::leaveSpace() {
    if (_space) _space->remove(*this);
}

void Body::setShapes(std::vector<Shape> shapes) {
    _shapes = std::move(shapes);
    _shapesChanged = true;
}

void Body::translateShapes(Point offset) {
    for (Shape& shape : _shapes) shape.translate(offset);
    _shapesChanged = true;
}

void Body::setMaterial(const Material& material) {
    for (Shape& shape : _shapes) shape.material = material;
    _shapesChanged = true;
}

void Body::setFilter(int group, int mask) {
    for (Shape& shape : _shapes) {
        shape.group = group;
        shape.mask = mask;
    }
    _shapesChanged = true;
}

Point Body::localCentreOfMass() const {
    double total = 0;
    Point moment;
    for (const Shape& shape : _shapes) {
        const double weight = shape.area() * shape.material.density;
        total += weight;
        moment = moment + shape.centroid() * weight;
    }
    // Weights of 100 at x = 0 and 300 at x = 8 give 2400 / 400 = 6. Without shapes or density the
    // origin stands in, which avoids dividing by zero. `statedMass` plays no part.
    return total > 0 ? moment / total : Point{};
}

void Body::setUserData(std::string_view kind, Owner target) {
    // Kept as a view, so the text must outlive the body, as a literal does.
    _userType = kind;
    _target = target.get();
    endWith(*target);
}

double Body::mass() const {
    if (statedMass) return *statedMass;
    const double scale = _space ? _space->pixelsPerMetre() : Space::kPixelsPerMetre;
    double total = 0;
    for (const Shape& shape : _shapes) total += shape.area() * shape.material.density;
    // Areas are in square pixels, hence the square of the scale: at 50 pixels per metre, 5000 of
    // them make 2 square metres. Moving to a space with another scale changes the result.
    return total * NativeBody::kDensityScale / (scale * scale);
}

void Body::applyImpulse(Point impulse) {
    const double inertia = mass();
    if (type == BodyType::Dynamic && allowMovement && inertia > 0) velocity = velocity + impulse / inertia;
}

void Body::onDispose() {
    // Cleared before the body leaves, so whatever runs during the removal finds no target.
    _target = nullptr;
    leaveSpace();
}

}  // namespace platform::physics
