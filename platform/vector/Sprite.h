#pragma once

#include <concepts>
#include <memory>

#include "platform/vector/Drawable.h"

namespace platform::classic {

/// A group of drawables, the first at the back. Its bounds are its children's.
class Sprite : public Drawable {
public:
    /// Takes the child in and returns it, for placing.
    template <std::derived_from<Drawable> T>
    T& addChild(T child) {
        auto owned = std::make_unique<T>(std::move(child));
        T& added = *owned;
        _children.push_back(std::move(owned));
        return added;
    }

    void removeChildren() { _children.clear(); }

protected:
    Rectangle localBounds() const override;
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    std::vector<std::unique_ptr<Drawable>> _children;
};

}  // namespace platform::classic
