#pragma once

#include <array>

#include "pellor/orbek/game21/Obj21Pathfinder.h"

namespace vorlax {

/// One square of the grid, with an arrow that shows while the player may step on it.
class Obj21Tile : public Sprite, public I21Node {
public:
    enum class Face { Grey = 1, GoldGreen, Red };
    /// In the order of `Face`.
    using Faces = std::array<Ref<Texture>, 3>;

    Obj21Tile(Faces faces, const Ref<Texture>& arrow, int column, int row);

    void showArrows(double degrees = 0);
    void hideArrows();
    Face currentFrame() const { return _currentFrame; }
    void setCurrentFrame(Face face);
    Point location() const override { return position(); }

    const int column;
    const int row;
    /// Its step on the path, from 0; -1 for the start tile and for those off the path.
    int num = -1;

private:
    Faces _faces;
    Ref<Image> _picture;
    Ref<Image> _arrow;
    Face _currentFrame = Face::Grey;
};

/// The unseen place that the player has reached.
class Obj21Marker : public Sprite {
public:
    void moveOnto(const Obj21Tile& tile);

    int column = 0;
    int row = 0;
};

}  // namespace vorlax
