/*
 * Turns a picture's alpha into a physics body. The field is blended between neighbouring pixels,
 * traced into outlines, simplified and cut into convex pieces, which become the polygons of one
 * body.
 */
#include "pellor/orbek/core/PhysBodyISO.h"

#include <algorithm>

namespace vorlax {

double PhysBitmapDataISO::iso(double x, double y) const {
    const int ix = std::clamp(toInt32(x), 0, bitmap.width() - 1);
    const int iy = std::clamp(toInt32(y), 0, bitmap.height() - 1);
    const auto along = [&](int row) {
        return std::lerp(alphaThreshold - bitmap.pixel(ix, row).a,
                         alphaThreshold - bitmap.pixel(ix + 1, row).a, x - ix);
    };
    // Between alphas 0 and 255 with threshold 128, the field runs from 128 to -127, so the edge
    // falls about halfway.
    return std::lerp(along(iy), along(iy + 1), y - iy);
}

Ref<Body> PhysBodyISO::run(const physics::IsoFunction& iso, const Rectangle& bounds, Point granularity,
                           int quality, double simplification) {
    std::vector<physics::Polygon> outlines = traceOutlines(iso, bounds, granularity, quality);
    for (physics::Polygon& outline : outlines) outline = physics::simplify(outline, simplification);
    std::vector<Shape> shapes;
    for (physics::Polygon& piece : physics::convexPieces(outlines))
        shapes.push_back(Shape::polygon(std::move(piece)));

    auto body = make<Body>(BodyType::Dynamic, std::move(shapes));
    // A centre of mass at (40, 90) gives the offset (-40, -90), which brings it to the body's
    // origin.
    body->graphicOffset = -body->localCentreOfMass();
    body->translateShapes(body->graphicOffset);
    return body;
}

}  // namespace vorlax
