#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "platform/physics/Tracing.h"

namespace vorlax {

/// A picture's alpha channel as a field: negative where it is more opaque than the threshold.
class PhysBitmapDataISO : public physics::IsoFunction {
public:
    /// The bitmap is not copied.
    explicit PhysBitmapDataISO(const Bitmap& bitmap, double alphaThreshold = 128)
        : bitmap(bitmap), alphaThreshold(alphaThreshold), bounds(bitmap.rect()) {}

    double iso(double x, double y) const override;
    Ref<Image> graphic() const { return make<Image>(bitmap); }

    const Bitmap& bitmap;
    double alphaThreshold;
    Rectangle bounds;
};

struct PhysBodyISO {
    /// A dynamic body in no space whose shapes follow the field, centred on their centre of mass.
    static Ref<Body> run(const physics::IsoFunction& iso, const Rectangle& bounds, Point granularity = {8, 8},
                         int quality = 2, double simplification = 1.5);
};

}  // namespace vorlax
