#pragma once

#include <memory>

#include "platform/core/Bitmap.h"

namespace platform::classic {

/// Draws straight into a bitmap's pixels through a transformation. The drawables' way to the rasteriser.
class Canvas {
public:
    Canvas(Bitmap& bitmap, const Matrix& transform);
    ~Canvas();

    /// Fills the outlines by the even-odd rule.
    void fill(const std::vector<std::vector<Point>>& outlines, Color color, double alpha);
    /// Lays the whole pixels `area` of `source` over `target`, picking up nothing from outside that area.
    /// A negative width or height of the target mirrors them.
    void stretch(const Bitmap& source, const Rectangle& area, const Rectangle& target);
    /// Throws, naming `name`, when the document cannot be read: a stricter reader than the one of the
    /// libraries.
    static void checkSvg(const std::string& svg, const std::string& name);
    /// Throws, naming `name`, when the document cannot be drawn.
    void drawSvg(const std::string& svg, const Rectangle& page, const std::string& name);

private:
    struct Context;

    Bitmap& _bitmap;
    std::unique_ptr<Context> _context;
};

}  // namespace platform::classic
