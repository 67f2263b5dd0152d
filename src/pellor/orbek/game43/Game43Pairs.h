#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game43/Obj43ConveyorBelt.h"
#include "pellor/orbek/game43/Obj43Grid.h"

namespace vorlax {

/// Clear the grid by tapping the card that matches the front of the belt, and skip those that match nothing.
class Game43Pairs : public AbstractGame {
public:
    Game43Pairs(Ref<WorldDO> world, int duration) : AbstractGame("game43", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    bool hasWon() override { return _grid->cardsRemaining == 0; }

    const Obj43Grid& grid() const { return *_grid; }
    const Obj43ConveyorBelt& conveyor() const { return *_conveyor; }
    const Ref<Obj43SkipBtn>& skipBtn() const { return _skipBtn; }

private:
    void setupGame() override;
    void createCardLists();
    void createConveyor(BugCardArt& art);
    void createSkipBtn();
    void createGrid(BugCardArt& art);
    void onCardTapped(Obj43Card& card);
    void onLastMatch();

    int _gridX = 0;
    int _gridY = 0;
    int _gridPadding = 0;
    int _totalRandomCards = 0;
    /// It may be longer than the grid, and its surplus then rides the belt like the decoys.
    std::vector<int> _gridCardList;
    std::vector<int> _conveyorCardList;
    Ref<Obj43Grid> _grid;
    Ref<Obj43ConveyorBelt> _conveyor;
    Ref<Obj43SkipBtn> _skipBtn;
};

}  // namespace vorlax
