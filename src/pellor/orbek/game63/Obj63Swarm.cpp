#include "pellor/orbek/game63/Obj63Swarm.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/game63/RandomRange.h"
#include "pellor/orbek/objects/TickGold.h"

namespace vorlax {
namespace {

// Shares of the stage's height.
constexpr double kTickHeight = 0.15;
constexpr double kBugHeight = 0.1;

/// Stage pixels, the same on every screen.
constexpr double kPileSpread = 10;

}  // namespace

Obj63Swarm::Obj63Swarm(int tickPool, int bugPool) {
    // It is drawn over the buttons, and its stragglers cross them.
    touchable = false;
    const Ref<Texture> tick = TickGold::goldTexture();
    const Ref<Texture> bug = sheetTexture("bugsAll", "random");
    for (int i = 0; i < tickPool; ++i) _ticks.push_back(add<TickGold>(tick));
    for (int i = 0; i < bugPool; ++i) _bugs.push_back(add<Image>(bug));
    for (const auto& picture : children()) {
        picture->centrePivot();
        picture->visible = false;
    }
}

void Obj63Swarm::flyIn(const Turn& turn) {
    for (const auto& picture : children()) {
        killTweensOf(picture);
        picture->visible = false;
    }

    std::vector<Item> items = lineUp(turn);
    for (int i = 0; i < turn.fakes; ++i) markLeaver(items, /*isBug=*/false);
    markLeaver(items, /*isBug=*/true);

    const double gap = std::max(turn.swarmSeconds - turn.flightSeconds, 0.0) / (turn.ticks + turn.bugs);
    for (int i = 0; i < std::ssize(items); ++i) {
        setChildIndex(items[i].picture, i);
        launch(items[i], i * gap, turn);
    }

    killTweensOf(this);
    rotation = 0;
    tween(this, turn.swarmSeconds).rotation(kPi);
}

void Obj63Swarm::collapse(double seconds) {
    for (const auto& picture : children()) {
        // A flight that has yet to begin would take over.
        killTweensOf(picture);
        tween(picture, seconds).position({}).scale(0);
    }
}

/// The turn's pictures in their order of flight, the bugs at random places among the ticks.
std::vector<Obj63Swarm::Item> Obj63Swarm::lineUp(const Turn& turn) const {
    std::vector<Item> items;
    for (int i = 0; i < turn.ticks + turn.fakes; ++i) items.push_back({_ticks[i], false});
    for (int i = 0; i < turn.bugs; ++i) {
        const int place = Random::below(static_cast<int>(items.size()));
        items.push_back({_bugs[i], true});
        std::swap(items[place], items.back());
    }
    return items;
}

/// The last item never leaves. That spares enough of each kind: a tick stays, and a bug is never put last.
void Obj63Swarm::markLeaver(std::vector<Item>& items, bool isBug) {
    std::vector<Item*> candidates;
    for (Item& item : std::span(items).first(items.size() - 1)) {
        if (item.isBug == isBug && !item.leaves) candidates.push_back(&item);
    }
    candidates[Random::below(static_cast<int>(candidates.size()))]->leaves = true;
}

void Obj63Swarm::launch(const Item& item, double delay, const Turn& turn) {
    const Ref<Image>& picture = item.picture;
    picture->rotation = 0;
    picture->scaleToHeight((item.isBug ? kBugHeight : kTickHeight) * G::stageHeight);
    const double scaleInPile = picture->scaleX;
    const double angle = randomRangeFloat(0, 2 * kPi);
    picture->setPosition(Point{std::sin(angle), std::cos(angle)} * G::stageWidth);
    picture->setScale(2 * scaleInPile);
    picture->visible = true;

    const Point landing{randomRangeFloat(-kPileSpread, kPileSpread),
                        randomRangeFloat(-kPileSpread, kPileSpread)};
    auto flight = tween(picture, turn.flightSeconds).position(landing).scale(scaleInPile).delay(delay);
    if (item.leaves) flight.repeat(1).yoyo();
    // Against the swarm's turn, so that the picture stays upright while its path curves.
    tween(picture, turn.swarmSeconds).rotation(-kPi);
}

}  // namespace vorlax
