#pragma once

#include <array>
#include <optional>

#include "platform/core/Bitmap.h"
#include "platform/core/Object.h"

namespace platform {

class DisplayObject;
class Painter;
struct PaintState;

/// An effect on the drawn picture of a display object. It changes neither bounds nor touches.
class Filter : public Object {
public:
    /// Draws the object's content with the effect.
    virtual void paint(Painter& painter, DisplayObject& object, const PaintState& state) const = 0;
};

class BlurFilter : public Filter {
public:
    BlurFilter(double blurX, double blurY, double resolution = 1);

    static Ref<BlurFilter> createGlow(Color color = 0xFFFF00, double alpha = 1, double blur = 1,
                                      double resolution = 0.5);
    static Ref<BlurFilter> createDropShadow(double distance = 4, double angle = 0.785, Color color = 0x000000,
                                            double alpha = 0.5, double blur = 1, double resolution = 0.5);

    double blurX;
    double blurY;

    void paint(Painter& painter, DisplayObject& object, const PaintState& state) const override;

private:
    /// The blurred picture, in one colour, behind the sharp one.
    struct Halo {
        Color color;
        double alpha;
        Point offset;
    };

    double _resolution;
    std::optional<Halo> _halo;
};

class ColorMatrixFilter : public Filter {
public:
    /// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
    using Values = std::array<double, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Values& matrix);

    void reset();
    /// Each takes -1 to 1 and adds to what the matrix does already.
    void adjustSaturation(double amount);
    void adjustBrightness(double amount);
    void adjustContrast(double amount);

    Values matrix;

    void paint(Painter& painter, DisplayObject& object, const PaintState& state) const override;

private:
    void append(const Values& next);
};

}  // namespace platform
