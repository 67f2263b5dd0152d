/*
 * Declares the memory game and the state that its steps share. init must run first, since it reads
 * the counts and creates the cards; start then sets off the timed preview and deal.
 */
#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game22/Obj22Card.h"

namespace vorlax {

/// Remember the bugs that are shown, then find their cards among the others.
class Game22Memory : public AbstractGame {
public:
    Game22Memory(Ref<WorldDO> world, int duration) : AbstractGame("game22", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    // init asks for at least one wanted card, so after it this stays false until a card is found.
    bool hasWon() override { return _cardsFound == _numCards; }

    /// The wanted ones first.
    const std::vector<Ref<Obj22Card>>& cards() const { return _cards; }

private:
    void setupGame() override;
    void checkColsIsEnough();
    void createCards();
    void uploadPictures();
    void showCards();
    void readyGameScreen();
    void layoutCards();
    std::vector<Point> getAllThePos() const;
    void onCardClicked(const Obj22Card& card);
    void setCardsTouchable(bool touchable);
    Point centre() const { return Point(half(_stageWidth), half(_stageHeight)); }

    const double _playWidth = 0.8 * _stageWidth;
    const double _playHeight = 0.8 * _stageHeight;
    // May end up larger than the setting, as checkColsIsEnough widens the grid until all cards
    // fit.
    int _cols = 0;
    int _rows = 0;
    int _numCards = 0;
    int _totalCards = 0;
    int _cardsFound = 0;
    std::vector<Ref<Obj22Card>> _cards;
    std::vector<Ref<Texture>> _pictures;
};

}  // namespace vorlax
