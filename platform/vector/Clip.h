#pragma once

#include <memory>
#include <set>

#include "platform/vector/Drawable.h"

namespace platform::classic {

class Symbol;

/// An instance of a vector symbol, or one child of such an instance. Cheap to copy.
class Clip : public Drawable {
public:
    explicit Clip(std::shared_ptr<const Symbol> symbol);
    /// Throws, naming `name`, when the text is no SVG document.
    static Clip fromSvg(std::string_view svg, const std::string& name);

    int totalFrames() const;
    /// Frames count from 1; one beyond the last means the last. The frame shows all its children.
    void gotoAndStop(int frame);

    /// A copy of a child of the current frame; these throw when there is none. A child that is a rectangle
    /// has that rectangle's place and size, and any other covers the whole symbol.
    Clip getChildAt(int index) const;
    Clip getChildByName(std::string_view name) const;
    /// Leaves the child out of the drawing. The clip keeps its size.
    void removeChild(const Clip& child);

protected:
    Rectangle localBounds() const override { return {0, 0, _area.width, _area.height}; }
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    std::vector<int> children() const;

    std::shared_ptr<const Symbol> _symbol;
    /// The part of the symbol that it covers.
    Rectangle _area;
    int _frame = 0;
    /// Children, by their index in the symbol's frame, that it does not draw.
    std::set<int> _hidden;
};

}  // namespace platform::classic
