/*
 * Lays out the visited world's games inside the shared frame, either as one strip per game or, for
 * the extreme world, as a single strip of everything. `enterWorld` must have run before, since
 * both `G::currentWorld` and the frame come from there. `onReady` shows the frame first, because
 * its inner rectangle sets the `_usableArea` that both layouts divide up.
 */
#include "gpuStates/arcade/Arcade_WorldState.h"

#include <algorithm>

#include "G.h"
#include "components/GameSelectorStrip.h"
#include "dataObjects/WorldDO.h"
#include "gpuStates/arcade/ArcadeRules.h"
#include "gpuStates/arcade/Arcade_WorldCarousel.h"
#include "gpuStates/arcade/WorldFrame.h"
#include "managers/OrbekManager.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

constexpr double kGap = 10;
constexpr int kExtremeColumns = 3;
constexpr double kOpeningSeconds = 1;
constexpr double kFirstOpeningDelay = 1;
constexpr double kOpeningInterval = 0.1;

}  // namespace

Arcade_WorldState::Arcade_WorldState() {
    _btnBar->left = {{ButtonBar::BACK_BTN, [this] { onBackClick(); }}};
    _btnBar->right = {ButtonBar::SOUND_BTN};
}

void Arcade_WorldState::onReady() {
    VorlaxState::onReady();
    const Rectangle inner = showWorldFrame(*_content).innerRect();
    // The strips start below the frame's edge or the button bar, whichever is lower. With 40 and
    // 70 they start at 70, and a bottom of 600 leaves a height of 530.
    const double top = std::max(inner.top(), _btnBar->bounds().bottom());
    _usableArea = {inner.x, top, inner.width, inner.bottom() - top};

    G::currentWorld->id == kExtremeWorldID ? addExtremeStrip() : addGameStrips();
    OrbekManager::buildWalkway();
    GameAudio::playMusic(GameAudio::DevedovMusic);
}

void Arcade_WorldState::addGameStrips() {
    std::vector<std::vector<Ref<GameDO>>> games;
    for (const int gameID : G::currentWorld->getGameIDs()) {
        auto difficulties = G::currentWorld->getDifficultiesByGameID(gameID);
        // A game without difficulties must not take up a column, so the list is completed before
        // any width is worked out from its size.
        if (!difficulties.empty()) games.push_back(std::move(difficulties));
    }
    const double gap = kGap * _sf;
    for (int i = 0; i < std::ssize(games); ++i) {
        // There is a gap on both sides of each strip. An area of 610 with a gap of 10 and 3 games
        // gives 600 / 3 - 10 = 190, with strips at 10, 210 and 410.
        const double width = (_usableArea.width - gap) / static_cast<double>(games.size()) - gap;
        const auto strip = _content->add<GameSelectorStrip>(*this, games[i], width, _usableArea.height - gap);
        strip->setPosition(_usableArea.x + gap + i * (width + gap), _usableArea.y);
        // The strips open from left to right, after 1, 1.1, 1.2 seconds and so on.
        strip->openPincers(kOpeningSeconds, kFirstOpeningDelay + i * kOpeningInterval);
    }
}

void Arcade_WorldState::addExtremeStrip() {
    const auto strip =
        _content->add<GameSelectorStrip>(*this, G::currentWorld->games, _usableArea.width,
                                         _usableArea.height - kGap * _sf, kExtremeColumns, true);
    strip->setPosition(_usableArea.x, _usableArea.y);
    strip->openPincers(kOpeningSeconds, kFirstOpeningDelay);
}

void Arcade_WorldState::onBackClick() {
    GameAudio::announce(GameAudio::back);
    StateManagerGpu::setState<Arcade_WorldCarousel>();
}

}  // namespace vorlax
