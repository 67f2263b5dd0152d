#pragma once

#include "pellor/orbek/game51/Obj51Bug.h"
#include "pellor/orbek/objects/HockeyGame.h"

namespace vorlax {

/// Air hockey with four bugs that march in to a square round the centre, and out again.
class Game51AirHockey : public HockeyGame {
public:
    Game51AirHockey(Ref<WorldDO> world, int duration, const std::string& id = "")
        : HockeyGame(id.empty() ? "game51" : id, std::move(world), duration) {}

    void init(const GameSettings& settings) override;
    void stop() override;

    const std::vector<Ref<Obj51Bug>>& bugs() const { return _bugs; }

protected:
    virtual void createBugs();
    /// Makes the bug one of the game's, with the game's times and that home.
    void enlist(const Ref<Obj51Bug>& bug, Point home);

    /// How far the bugs stand from the centre, and their homes from each other.
    int spacing() const;
    double aboveStage() const;
    double belowStage() const { return _stageHeight - aboveStage(); }

private:
    std::vector<Ref<Obj51Bug>> _bugs;
    int _bugWaitTime = 0;
    int _bugMoveTime = 0;
    int _bugReleaseDelay = 0;
};

}  // namespace vorlax
