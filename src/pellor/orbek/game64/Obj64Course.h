#pragma once

#include <array>

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// A picture that scrolls with the course, standing on end: it lies left of its origin and reaches down.
class Obj64Scroller : public Image, public IAnimatable {
public:
    /// Pixels per second for each unit of the game's speed.
    static constexpr double kMass = 11.5;

    void move(double value) { _body->velocity = Point(toInt32(value * kMass), 0); }
    void setPos(double newX, double newY);
    void advanceTime(double) override { setPosition(_body->position); }

protected:
    Obj64Scroller(const Ref<Texture>& texture, double length, bool sensor);

    Ref<Body> _body;
};

/// A solid part of a column, one to three units long.
class Obj64FloorPiece : public Obj64Scroller {
public:
    static constexpr int GAP = 0, SMALL = 1, MEDIUM = 2, LARGE = 3;
    using Textures = std::array<Ref<Texture>, 3>;

    Obj64FloorPiece(int size, double unit, const Textures& textures)
        : Obj64Scroller(textures[size - 1], size * unit, false) {}
};

class Obj64FinishLine : public Obj64Scroller {
public:
    explicit Obj64FinishLine(const Ref<Texture>& texture);
};

/// A column of pieces as high as the stage, with one gap that is neither at the top nor at the bottom.
class Obj64Floor {
public:
    Obj64Floor(double unit, const Obj64FloorPiece::Textures& textures, double x, double y);

    void addToStage(Sprite& parent) const;
    void move(double value) const;
    double pieceX() const { return _pieces.front()->x; }
    double gapCentre() const { return _gapCentre; }

private:
    std::vector<Ref<Obj64FloorPiece>> _pieces;
    double _gapCentre = 0;
};

/// The glass floor, which scrolls without end and darkens what lies beneath it.
class Obj64Glass : public Sprite {
public:
    explicit Obj64Glass(const Ref<Texture>& tile);

    void move(double value);

private:
    double _tileWidth;
};

}  // namespace vorlax
