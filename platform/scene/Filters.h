#pragma once

#include <array>

#include "platform/core/Bitmap.h"
#include "platform/core/Object.h"

namespace platform {

/// An effect on the drawn picture of a display object. It changes neither bounds nor touches.
class Filter : public Object {};

class BlurFilter : public Filter {
public:
    BlurFilter(double blurX, double blurY, double resolution = 1);

    static Ref<BlurFilter> createGlow(Color color = 0xFFFF00, double alpha = 1, double blur = 1,
                                      double resolution = 0.5);
    static Ref<BlurFilter> createDropShadow(double distance = 4, double angle = 0.785, Color color = 0x000000,
                                            double alpha = 0.5, double blur = 1, double resolution = 0.5);

    double blurX;
    double blurY;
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
};

}  // namespace platform
