/*
 * Assembles the strip closed and opens it by animation. Both pincers wait transparent at the
 * middle, with a list of no height between them. The list's width is fixed first because the title
 * and the tiles are measured against it, and the title's lower edge is handed on as the starting
 * point for the tiles. `openPincers` then runs its tweens in step, so that the list grows as the
 * pincers part.
 */
#include "components/GameSelectorStrip.h"

#include "G.h"
#include "components/GameSelector.h"
#include "components/Layout.h"
#include "components/Pincer.h"
#include "dataObjects/WorldDO.h"
#include "platform/widgets/ScrollContainer.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kListShare = 0.7;
constexpr double kTitleSize = 12;
constexpr double kTitleTop = 8;
constexpr double kFirstTileTop = 6;
constexpr double kTileGap = 10;

}  // namespace

GameSelectorStrip::GameSelectorStrip(Sprite& context, const std::vector<Ref<GameDO>>& games,
                                     double stripWidth, double stripHeight, int columns, bool world7)
    : _stripHeight(stripHeight) {
    addChild(invisibleQuad({0, 0, stripWidth, stripHeight}));

    const Ref<Texture> claw = sheetTexture("common", "gameStripPincer.png");
    const auto addPincer = [&](bool invertY) {
        const auto pincer = add<Pincer>(claw, stripWidth, G::currentWorld->color, invertY);
        pincer->y = centred(stripHeight, pincer->height());
        pincer->alpha = 0;
        pincer->touchable = false;
        return pincer;
    };
    _topPincer = addPincer(false);
    _bottomPincer = addPincer(true);

    _list = add<ScrollContainer>(kListShare * stripWidth, 0);
    _list->setPosition(centred(stripWidth, _list->width()), _topPincer->y + half(_topPincer->height()));
    const double titleBottom = world7 ? 0 : addTitle(games.front()->name());
    addTiles(context, games, columns, titleBottom + kFirstTileTop * _sf, world7);
}

void GameSelectorStrip::openPincers(double time, double delay) {
    // For a strip 400 high and pincers 40 high, the list ends at y 20 with a height of 360, and
    // the bottom pincer's y is 380. An inverted pincer has its y at its middle, so it fills 360 to
    // 400.
    const double halfPincer = half(_topPincer->height());
    tween(_topPincer, time).delay(delay).y(0).alpha(1);
    tween(_bottomPincer, time).delay(delay).y(_stripHeight - halfPincer).alpha(1);
    // The same time and ease keep the list's top on the middle of the top pincer all the way.
    tween(_list, time).delay(delay).y(halfPincer).height(_stripHeight - 2 * halfPincer);
}

double GameSelectorStrip::addTitle(const std::string& title) {
    const auto image = textImage(title, {.size = kTitleSize});
    // Passing the image's own height means that the width alone can shrink it.
    shrinkToFit(*image, _list->width(), image->height());
    image->setPosition(centred(_list->width(), image->width()), kTitleTop * _sf);
    _list->content().addChild(image);
    return image->bounds().bottom();
}

void GameSelectorStrip::addTiles(Sprite& context, const std::vector<Ref<GameDO>>& games, int columns,
                                 double top, bool world7) {
    const TileSkin skin(G::currentWorld->id);
    const double gap = kTileGap * _sf;
    // With 2 columns in a list 300 wide and a gap of 10, world 7 tiles are 140 wide and start at 0
    // and 150.
    const double tileWidth = _list->width() / columns - (world7 ? gap : 0);
    for (int i = 0; i < std::ssize(games); ++i) {
        const int column = i % columns, row = i / columns;
        const auto tile = _list->content().add<GameSelector>(context, games[i], skin);
        tile->scaleToWidth(tileWidth);
        // The height read here is the scaled one, so the width has to be set first.
        tile->setPosition(column * (tileWidth + gap), top + row * (tile->height() + gap));
    }
}

}  // namespace vorlax
