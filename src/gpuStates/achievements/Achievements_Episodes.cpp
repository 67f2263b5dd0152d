/*
 * Lays out a scrolling page from top to bottom in its constructor: an information bar, then a
 * title and a grid of cards for each series. Each helper returns its lower edge, which becomes the
 * start of the next part, so the calls must keep their order.
 */
#include "gpuStates/achievements/Achievements_Episodes.h"

#include <algorithm>

#include "G.h"
#include "components/EpisodesInfoBar.h"
#include "components/Layout.h"
#include "managers/EpisodeManager.h"
#include "platform/widgets/ScrollContainer.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kTitleSize = 25;
constexpr double kTitlePadding = 4;
constexpr double kGapAboveFirstSeries = 20;
constexpr double kGapBetweenSeries = 30;
constexpr double kCardSide = 100;

}  // namespace

Achievements_Episodes::Achievements_Episodes(double maxHeight) {
    const auto list = add<ScrollContainer>(_stageWidth, maxHeight);
    list->hasElasticEdges = false;
    Sprite& page = list->content();

    double bottom =
        page.add<EpisodesInfoBar>(_skin.tick, sheetTexture("common", "zudoruz_powerup.jpg"))->height();
    bottom = addCards(page, 1, addTitle(page, 1, bottom + kGapAboveFirstSeries * _sf));
    bottom = addCards(page, 2, addTitle(page, 2, bottom + kGapBetweenSeries * _sf));

    // Lets the list scroll a little past its last row.
    page.addChild(invisibleQuad(Rectangle(0, bottom, _stageWidth, half(G::vMargin))));
}

double Achievements_Episodes::addTitle(Sprite& page, int season, double top) const {
    const auto title = textImage(concat("Series ", season), {.size = kTitleSize});
    title->setPosition(centred(_stageWidth, title->width()), toInt32(top));
    page.addChild(title);
    return title->bounds().bottom() + kTitlePadding * _sf;
}

double Achievements_Episodes::addCards(Sprite& page, int season, double top) const {
    const int side = toInt32(kCardSide * _sf);
    const int leastGap = half(G::hMargin);
    const double room = _stageWidth - 2 * G::hMargin;
    // Fits as many cards as the least gap allows, then spreads them over the full room. With 600
    // of room, cards of 100 and a least gap of 10, 590 / 110 gives 5 columns, and the gaps grow to
    // 100 / 4 = 25. A single column has no gap, which also avoids dividing by zero.
    const int columns = std::max(1, toInt32((room - leastGap) / (side + leastGap)));
    const int columnGap = columns > 1 ? toInt32(room - columns * side) / (columns - 1) : 0;

    const std::vector<EpisodeDO>& episodes = EpisodeManager::episodes();
    const int first = (season - 1) * EpisodeButton::kEpisodesPerSeason;
    double bottom = top;
    // Stops early when the list of episodes is shorter. A series without any adds nothing and
    // returns `top`.
    for (int k = 0; k < EpisodeButton::kEpisodesPerSeason && first + k < std::ssize(episodes); ++k) {
        const int column = k % columns, row = k / columns;
        const auto card = page.add<EpisodeButton>(episodes[first + k], _skin, side, season);
        card->setPosition(G::hMargin + column * (side + columnGap),
                          toInt32(top) + half(G::vMargin) + row * (side + half(columnGap)));
        card->flatten();
        bottom = card->y + side;
    }
    return bottom;
}

}  // namespace vorlax
