#pragma once

#include <vector>

#include "dataObjects/EpisodeDO.h"
#include "dataObjects/GameDO.h"
#include "stavel/core/Manager.h"

namespace vorlax {

/// The tally of the episode being played with the show. Each level's result is its record's `syncPlayed`.
class SyncGameManager : public Manager<SyncGameManager> {
public:
    using Manager::Manager;
    static void getInstance() = delete;

    static constexpr int kFinalLevel = 7;

    /// Starts the tally of an episode, unless one is running. False, with no tally, for an unknown slide id.
    static bool init(int slideID);
    /// Ends the tally, if there is one, and clears its results.
    static void reset();

    /// Levels 1 to 7; empty without a tally. A game that lacks the episode's difficulty leaves a none.
    static const std::vector<Ref<GameDO>>& games() { return _games; }
    /// None unless there is a level of that number.
    static Ref<GameDO> getGameDOByNo(int number);
    /// 0 for a record that is no level.
    static int getNoByGameDO(const Ref<GameDO>& gameDO);
    static bool isLastGame(const Ref<GameDO>& gameDO);

    /// The levels won, and the levels lost.
    static int noTics();
    static int noLosses();
    /// Banks the levels won. Every banking adds to the counters, but the episode's stored count only rises.
    static void updateScore();

    /// None without a tally.
    static inline EpisodeDO* episode = nullptr;
    /// The play-along pages' level.
    static inline Ref<GameDO> currentGame;
    /// The winning tickets picked in the final level.
    static inline int bonusTicks = 0;
    /// Where the final level's countdown starts, in seconds.
    static inline int finalDelay = 0;

private:
    void onDispose() override;

    static inline std::vector<Ref<GameDO>> _games;
};

}  // namespace vorlax
