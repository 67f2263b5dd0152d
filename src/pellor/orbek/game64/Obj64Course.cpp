/*
 * Builds the scrolling scenery: column pieces and a finish line that are physics bodies with
 * pictures, and a glass floor that is a picture only. For the bodies, move sets a velocity, the
 * physics carries them, and advanceTime copies the place back to the picture. The glass instead
 * shifts its strips directly on each call.
 */
#include "pellor/orbek/game64/Obj64Course.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/utils/PLRArrayUtils.h"

namespace vorlax {
namespace {

constexpr Material kSlippery{.elasticity = 0, .friction = 0, .density = 1};
constexpr int kGapUnits = 2;
constexpr double kGlassPace = 0.25;

}  // namespace

Obj64Scroller::Obj64Scroller(const Ref<Texture>& texture, double length, bool sensor) : Image(texture) {
    touchable = false;
    scaleToWidth(length);
    // The shape is measured while the picture still lies flat; the quarter turn below then stands
    // both on end.
    Shape shape = Shape::rectangle({0, 0, width(), height()}).with(kSlippery);
    shape.sensor = sensor;
    _body = make<Body>(BodyType::Kinematic, std::vector{shape});
    _body->rotation = rotation = toRadians(90);
    _body->statedMass = kMass;
    _body->endWith(*this);
    _body->setSpace(PhysGlobals::SPACE);
    gameClock().add(this);
}

void Obj64Scroller::setPos(double newX, double newY) {
    // Both must be set, or the next advanceTime would put the picture back where the body is.
    setPosition(newX, newY);
    _body->position = position();
}

// Its thickness decides how soon the tick reaches it, so it is drawn at design size.
Obj64FinishLine::Obj64FinishLine(const Ref<Texture>& texture)
    : Obj64Scroller(texture, texture->width() * G::stageScale, true) {
    _body->cbType = PhysGlobals::CBTYPE_STICKY;
    _body->setUserData(PhysicsTypes::TARGET, this);
}

Obj64Floor::Obj64Floor(double unit, const Obj64FloorPiece::Textures& textures, double x, double y) {
    using Piece = Obj64FloorPiece;
    // The pieces make 1 + 2 + 3 + 2 = 8 units and the gap 2 more, so a unit of a tenth of the
    // stage height fills the stage exactly.
    std::vector sizes{Piece::SMALL, Piece::MEDIUM, Piece::LARGE, Piece::GAP, Piece::MEDIUM};
    do {
        PLRArrayUtils::shuffleVector(sizes);
    } while (sizes.front() == Piece::GAP || sizes.back() == Piece::GAP);

    for (const int size : sizes) {
        if (size == Piece::GAP) {
            // With a unit of 60 and a medium piece on top, the gap runs from 120 to 240 and its
            // centre is 180.
            _gapCentre = y + kGapUnits * unit / 2;
            y += kGapUnits * unit;
        } else {
            _pieces.emplace_back(make<Piece>(size, unit, textures))->setPos(x, y);
            y += size * unit;
        }
    }
}

void Obj64Floor::addToStage(Sprite& parent) const {
    for (const auto& piece : _pieces) parent.addChild(piece);
}

void Obj64Floor::move(double value) const {
    for (const auto& piece : _pieces) piece->move(value);
}

Obj64Glass::Obj64Glass(const Ref<Texture>& tile) : _tileWidth(tile->width()) {
    const int strips = toInt32(std::ceil(G::stageWidth / tile->width() + 1));
    const int rows = toInt32(std::ceil(G::stageHeight / tile->height() + 1));
    for (int i = 0; i < strips; ++i) {
        const auto strip = add<Sprite>();
        for (int row = 0; row < rows; ++row) strip->add<Image>(tile)->y = row * tile->height();
        strip->x = i * _tileWidth;
        strip->flatten();
    }
    setPosition(centred(G::stageWidth, width()), -tile->height());
    touchable = false;
    blendMode = BlendMode::Erase;
    alpha = 0.25;
}

void Obj64Glass::move(double value) {
    // The strips wrap round as one band, which is a tile wider than the stage.
    const double band = numChildren() * _tileWidth;
    const double leftEnd = -x - _tileWidth;
    for (const auto& strip : children()) {
        // `along` is the distance from the band's left end, one tile left of the stage. Taking the
        // floor wraps both ways: in a band of 1100, -0.5 becomes 1099.5.
        const double along = strip->x + value * kGlassPace - leftEnd;
        strip->x = leftEnd + along - band * std::floor(along / band);
    }
}

}  // namespace vorlax
