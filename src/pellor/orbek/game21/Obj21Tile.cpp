/*
 * Draws a grid tile as a face picture with a direction arrow above it, and moves the marker that
 * records where the player stands. The grid decides when faces and arrows change; a tile only
 * keeps its current face, which the grid reads back to choose the tiles it offers.
 */
#include "pellor/orbek/game21/Obj21Tile.h"

#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kArrowFadeSeconds = 0.3;

}  // namespace

Obj21Tile::Obj21Tile(Faces faces, const Ref<Texture>& arrow, int column, int row)
    : column(column),
      row(row),
      _faces(std::move(faces)),
      _picture(centredImage(_faces.front())),
      _arrow(centredImage(arrow)) {
    addChild(_picture);
    addChild(_arrow);
    hideArrows();
}

void Obj21Tile::showArrows(double degrees) {
    _arrow->rotation = toRadians(degrees);
    tween(_arrow, kArrowFadeSeconds).alpha(1);
}

void Obj21Tile::hideArrows() {
    tween(_arrow, kArrowFadeSeconds).alpha(0);
}

void Obj21Tile::setCurrentFrame(Face face) {
    _currentFrame = face;
    // Face counts from 1 and the array from 0, so Red, which is 3, takes entry 2.
    _picture->setTexture(_faces[static_cast<int>(face) - 1]);
}

void Obj21Marker::moveOnto(const Obj21Tile& tile) {
    column = tile.column;
    row = tile.row;
    setPosition(tile.position());
}

}  // namespace vorlax
