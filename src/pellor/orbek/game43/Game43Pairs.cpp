/*
 * Runs a matching game between a grid of cards and a belt. The card lists are drawn up first, so
 * that the belt holds a partner for each card of the grid, plus decoys. A tap compares the grid
 * card with the front of the belt: a match removes both, a miss sends the belt's card to the back.
 * The grid's cardsRemaining decides the win, after which belt and button fade and the game
 * completes.
 */
#include "pellor/orbek/game43/Game43Pairs.h"

#include "pellor/orbek/core/Presses.h"
#include "pellor/utils/PLRArrayUtils.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kMostColumns = 12;
constexpr int kMostRows = 6;
constexpr int kWidestGap = 500;
constexpr double kGridShareOfWidth = 0.9;
constexpr double kCompletionDelay = 1.5;

}  // namespace

void Game43Pairs::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _gridX = wholeTuning("grid_x", 8, 1, kMostColumns);
    _gridY = wholeTuning("grid_y", 3, 1, kMostRows);
    _gridPadding = wholeTuning("grid_padding", 0, 0, kWidestGap);
    // Stopping one short of kBugFaces is meant to leave an id for the grid, as the filling below
    // draws from what the decoys leave.
    _totalRandomCards = wholeTuning("random_cards", 5, 0, kBugFaces - 1);
    setupGame();
}

void Game43Pairs::start() {
    if (_isDestroyed) return;
    AbstractGame::start();
}

void Game43Pairs::setupGame() {
    createFrame();
    createBackground();
    createCardLists();
    BugCardArt art;
    createConveyor(art);
    createSkipBtn();
    createGrid(art);
}

// Splits the shuffled ids into decoys and grid ids, then repeats random grid ids until the grid is
// full. Given 20 ids, 5 decoys and 24 places, 15 ids go in once and 9 more are drawn from them.
// The belt gets a copy of that list before the decoys join, so repeated cards have as many
// partners.
void Game43Pairs::createCardLists() {
    const std::vector<int> ids = shuffledBugIds();
    const auto redHerrings = std::span(ids).first(_totalRandomCards);
    const auto others = std::span(ids).subspan(_totalRandomCards);

    _gridCardList.assign(others.begin(), others.end());
    while (std::ssize(_gridCardList) < _gridX * _gridY)
        _gridCardList.push_back(others[Random::below(static_cast<int>(others.size()))]);

    _conveyorCardList = _gridCardList;
    _conveyorCardList.insert(_conveyorCardList.end(), redHerrings.begin(), redHerrings.end());
    PLRArrayUtils::shuffleVector(_conveyorCardList);
}

// Scaled before it is placed, because the position uses the final height. The button and the grid
// take their places from the belt, so it has to come first.
void Game43Pairs::createConveyor(BugCardArt& art) {
    const Rectangle area = _frame->innerRect();
    _conveyor = add<Obj43ConveyorBelt>();
    _conveyor->fill(_conveyorCardList, art);
    _conveyor->scaleToWidth(area.width);
    _conveyor->setPosition(half(_stageWidth), area.bottom() - half(_conveyor->height()));
}

void Game43Pairs::createSkipBtn() {
    _skipBtn = add<Obj43SkipBtn>(sheetTexture("game43", "arrow_btn.png"));
    _skipBtn->scaleToHeight(half(_conveyor->height()));
    // The button returns to this scale after a press, so it is taken once the size is final.
    _skipBtn->dScale = _skipBtn->scaleY;
    _skipBtn->setPosition(_conveyor->bounds().right(), _conveyor->y);
    onPress(_skipBtn, this, [this] {
        _conveyor->nextCard();
        GameAudio::playSFX(GameAudio::reveal_ticket_bugs);
    });
}

void Game43Pairs::createGrid(BugCardArt& art) {
    const Rectangle area = _frame->innerRect();
    const double room = _conveyor->bounds().top() - area.top();
    // The list can be longer than the grid, so just the first _gridX * _gridY ids become cards.
    _grid = add<Obj43Grid>(_gridX, _gridPadding, std::span(_gridCardList).first(_gridX * _gridY), art);
    _grid->scaleToFit(kGridShareOfWidth * area.width, room);
    _grid->setPosition(half(_stageWidth) - _grid->width() / 2, area.top() + centred(room, _grid->height()));
    for (const auto& card : _grid->cards())
        onPress(card, this, [this, tapped = card.get()] { onCardTapped(*tapped); });
}

void Game43Pairs::onCardTapped(Obj43Card& card) {
    // An empty belt has nothing to match, so the tap is ignored.
    if (!_conveyor->currentID()) return;
    const bool isMatch = card.id() == _conveyor->currentID();
    card.play(isMatch);
    // The count drops on a match alone. The last match returns here, skipping the sound and the
    // belt's move.
    if (isMatch && --_grid->cardsRemaining == 0) return onLastMatch();
    GameAudio::playSFX(isMatch ? GameAudio::correct : GameAudio::wrong);
    // A match takes the front card off even while the belt is moving; a miss at that time leaves
    // the belt as it is.
    _conveyor->nextCard(isMatch);
    // Drawn last, the card is not covered by its neighbours while it pops or shakes.
    _grid->setChildIndex(&card, _grid->numChildren() - 1);
}

void Game43Pairs::onLastMatch() {
    _conveyor->hide();
    _skipBtn->hide();
    delayedCall(kCompletionDelay, this, [this] { gameComplete(); });
}

}  // namespace vorlax
