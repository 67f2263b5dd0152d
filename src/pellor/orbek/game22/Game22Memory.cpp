/*
 * Runs the bug memory game: it shows the wanted cards one by one, then deals all cards over a grid
 * and counts the wanted ones that are tapped. Timers and tweens lead from start through showCards
 * to readyGameScreen, which calls layoutCards for the first deal. A wrong tap deals the
 * uncollected cards again. The wanted cards are the first _numCards entries of _cards, and the
 * preview relies on that order.
 */
#include "pellor/orbek/game22/Game22Memory.h"

#include "pellor/utils/PLRArrayUtils.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

/// One cell always stays empty.
constexpr int kLongestLine = kBugFaces + 1;
constexpr int kMostTiltDegrees = 15;
/// Stage pixels, the same on every screen.
constexpr double kGridDrop = 30;

constexpr double kPreviewDelay = 1;
constexpr double kPreviewInterval = 2;
constexpr double kPreviewFadeSeconds = 0.3;
constexpr double kPreviewHoldSeconds = 1;
constexpr double kFlightSeconds = 2;
constexpr double kCompletionDelay = 1.4;

}  // namespace

void Game22Memory::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _cols = wholeTuning("cols", 7, 1, kLongestLine);
    _rows = wholeTuning("rows", 3, 1, kLongestLine);
    _totalCards = wholeTuning("total_cards", 20, 1, kBugFaces);
    // The total is read first because it is the upper limit for the wanted cards.
    _numCards = wholeTuning("num_cards", 2, 1, _totalCards);
    // This must precede the deal, which takes one place for each card index: 7 columns by 3 rows
    // give 21 - 1 = 20 places, just enough for 20 cards.
    checkColsIsEnough();
    setupGame();
}

void Game22Memory::start() {
    startTimer();
    uploadPictures();
    delayedCall(kPreviewDelay, this, [this] { showCards(); });
}

void Game22Memory::setupGame() {
    createFrame(_numCards);
    createCards();
    createBackground();
}

void Game22Memory::checkColsIsEnough() {
    while (_cols * _rows - 1 < _totalCards) ++_cols;
}

void Game22Memory::createCards() {
    BugCardArt art;
    _pictures = {art.base, art.glass};
    // The ids are shuffled, so taking the first cards as the wanted ones still gives a random
    // choice.
    const std::vector<int> ids = shuffledBugIds();
    for (int i = 0; i < _totalCards; ++i) {
        const bool isWanted = i < _numCards;
        Obj22Card* card = _cards.emplace_back(make<Obj22Card>(ids[i], art, isWanted, isWanted)).get();
        _pictures.push_back(art.face(ids[i]));
        // It is not in the root sprite until it is first shown.
        card->endWith(*this);
        card->addEventListener(Obj22Card::CARD_CLICKED, this, [this, card] { onCardClicked(*card); });
    }
}

/// A texture goes to the GPU when it is first drawn, and twenty at once would stall the deal. So each is
/// drawn beforehand, one to a frame and too faint to see.
void Game22Memory::uploadPictures() {
    constexpr double kUnseen = 0.001;
    for (int i = 0; i < std::ssize(_pictures); ++i) {
        delayedCall((i + 2) * kFrameSeconds, this, [this, i] {
            Image* speck = add<Image>(_pictures[i]).get();
            speck->scaleToWidth(1);
            speck->alpha = kUnseen;
            // The call belongs to the speck, and removes it after it has had its turn on the
            // screen.
            delayedCall(0, speck, [speck] { speck->dispose(); });
        });
    }
}

void Game22Memory::showCards() {
    setTouchable(_isRunning);
    for (int i = 0; i < _numCards; ++i) {
        const auto& card = _cards[i];
        card->setPosition(centre());
        card->alpha = 0;
        addChild(card);
        // Each card fades in for 0.3 seconds, holds for 1 and fades out for 0.3. These 1.6 seconds
        // fit in the interval of 2, so the previews do not overlap.
        auto preview = tween(card, kPreviewFadeSeconds)
                           .alpha(1)
                           .delay(kPreviewInterval * i)
                           .repeat(1, kPreviewHoldSeconds)
                           .yoyo();
        // The last card has the longest delay, so its end is the end of the whole preview.
        if (i == _numCards - 1) preview.onComplete(this, [this] { readyGameScreen(); });
    }
}

void Game22Memory::readyGameScreen() {
    for (const auto& card : _cards) {
        // This sets a scale of its own, so the fit to the column width has to follow it.
        card->setIsPreview(false);
        card->scaleToWidth(_playWidth / _cols);
        card->setPosition(centre());
        card->alpha = 0;
        card->activate();
        addChild(card);
    }
    layoutCards();
}

void Game22Memory::layoutCards() {
    GameAudio::playSFX(GameAudio::game_2a_cards_scramble, 0.5);
    const std::vector<Point> places = getAllThePos();
    for (int i = 0; i < _totalCards; ++i) {
        // A collected card leaves its place unused, so later deals have more gaps.
        if (_cards[i]->isCollected()) continue;
        // With 15 degrees this draws from 31 values and shifts them to the range -15 to 15.
        const int tilt = Random::below(2 * kMostTiltDegrees + 1) - kMostTiltDegrees;
        tween(_cards[i], kFlightSeconds).position(places[i]).alpha(1).rotation(toRadians(tilt));
    }
}

std::vector<Point> Game22Memory::getAllThePos() const {
    std::vector<Point> places;
    for (int column = 0; column < _cols; ++column) {
        for (int row = 0; row < _rows; ++row) {
            // Dividing by one more than the count leaves room at the far edge: 7 columns stand 0.8
            // / 8 = 0.1 of the stage apart, from 0.2 to 0.8 of its width.
            places.push_back({0.2 * _stageWidth + column * _playWidth / (_cols + 1),
                              0.2 * _stageHeight + kGridDrop + row * _playHeight / (_rows + 1)});
        }
    }
    // The bottom right cell is dropped before the shuffle, so it is the one that never gets a
    // card.
    places.pop_back();
    PLRArrayUtils::shuffleVector(places);
    return places;
}

void Game22Memory::onCardClicked(const Obj22Card& card) {
    // The card sends its event before it marks itself collected, so isCollected would still be
    // false here.
    if (card.isCorrect()) {
        GameAudio::playSFX(GameAudio::correct);
        _frame->updateScore(++_cardsFound);
        if (hasWon()) delayedCall(kCompletionDelay, this, [this] { gameComplete(); });
        return;
    }
    GameAudio::playSFX(GameAudio::wrong_bug);
    for (const auto& other : _cards) other->alpha = 1;
    layoutCards();
    // Taps are shut out until the cards have landed, so a second wrong tap cannot start another
    // deal in mid-flight.
    setCardsTouchable(false);
    delayedCall(kFlightSeconds, this, [this] { setCardsTouchable(true); });
}

void Game22Memory::setCardsTouchable(bool touchable) {
    for (const auto& card : _cards) card->touchable = touchable;
}

}  // namespace vorlax
