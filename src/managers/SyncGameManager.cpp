/*
 * Keeps the levels of one episode in playing order and counts those won and lost. `init` finds the
 * episode by its slide and fills the list, on which the lookups, the counts and the score work
 * until `reset` empties it. Results are kept in the shared `GameDO` records and not in the list,
 * so `reset` has to clear them there.
 */
#include "managers/SyncGameManager.h"

#include <algorithm>

#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

int countLevels(int result) {
    const auto hasResult = [result](const Ref<GameDO>& level) {
        return level && level->syncPlayed == result;
    };
    return static_cast<int>(std::ranges::count_if(SyncGameManager::games(), hasResult));
}

}  // namespace

bool SyncGameManager::init(int slideID) {
    trace("[ SyncGameManager ] init ** ", slideID);
    create();
    // An episode that is already set stays, even when another slide is asked for, until `reset`.
    if (episode) return true;
    episode = EpisodeManager::getEpisodeBySlideID(slideID);
    if (!episode) return false;

    finalDelay = episode->finalDelay;
    // The digits are joined, not added: slide 3 gives "103" and so difficulty 103.
    const int tvDifficulty = toInt(concat("10", slideID));
    for (const std::string& id : splitList(episode->games))
        _games.push_back(GameManager::getGameByIdAndDifficulty(toInt(id), tvDifficulty, false));
    _games.push_back(GameManager::finalGameDO());
    return true;
}

void SyncGameManager::reset() {
    for (const Ref<GameDO>& level : std::exchange(_games, {})) {
        if (level) level->syncPlayed = GameDO::kNotPlayed;
    }
    episode = nullptr;
    currentGame = nullptr;
    bonusTicks = 0;
}

Ref<GameDO> SyncGameManager::getGameDOByNo(int number) {
    // Numbers start at 1: with four entries, 1 to 4 are looked up, while 0 and 5 give none.
    return number >= 1 && number <= std::ssize(_games) ? _games[number - 1] : nullptr;
}

int SyncGameManager::getNoByGameDO(const Ref<GameDO>& gameDO) {
    const auto found = std::find(_games.begin(), _games.end(), gameDO);
    // The list can hold nulls for games that were not found, so a null argument is ruled out
    // before its match counts.
    return gameDO && found != _games.end() ? static_cast<int>(found - _games.begin()) + 1 : 0;
}

bool SyncGameManager::isLastGame(const Ref<GameDO>& gameDO) {
    return gameDO && !_games.empty() && _games.back() == gameDO;
}

int SyncGameManager::noTics() {
    return countLevels(GameDO::kWon);
}

int SyncGameManager::noLosses() {
    return countLevels(GameDO::kLost);
}

void SyncGameManager::updateScore() {
    if (!episode) return;
    // The count in memory is no measure: a lost or weaker replay has lowered it.
    const int banked = std::max(EpisodeManager::bankedTicks(*episode), 0);
    episode->ticks = noTics();
    // With 3 banked, 4 wins pass true, while 3 or fewer pass false.
    EpisodeManager::updateScore(*episode, episode->ticks > banked);
}

void SyncGameManager::onDispose() {
    reset();
    // `reset` leaves this delay as it is, so it is cleared separately here.
    finalDelay = 0;
    Manager::onDispose();
}

}  // namespace vorlax
