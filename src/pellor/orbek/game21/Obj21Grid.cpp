/*
 * Builds the board, hides a random path between two opposite corners, plays it as a preview and
 * then checks the player's taps against it. Delayed calls drive the flow: showNextTile calls
 * itself until the path is shown, then startGame offers the first tiles. From there each tap goes
 * through checkTile to confirmTile, which offers the next tiles or reports the win, or to
 * clearTiles, which returns to startGame without a new preview. The marker's cell, _turnCounter
 * and each tile's face carry the state between these steps.
 */
#include "pellor/orbek/game21/Obj21Grid.h"

#include "pellor/orbek/core/Presses.h"
#include "pellor/orbek/objects/TickGold.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

using Face = Obj21Tile::Face;

constexpr double kTileScale = 0.575;
constexpr double kTickShareOfTile = 0.75;
constexpr int kMostSearches = 1000;

constexpr double kPreviewDelay = 1;
constexpr double kPreviewStepSeconds = 0.5;
constexpr double kPreviewLitSeconds = 3;
constexpr double kConfirmSeconds = 0.2;
constexpr double kRedSeconds = 1;
constexpr double kRestartDelay = 0.5;

struct Direction {
    int columns, rows;
    double degrees;
};
constexpr Direction kDirections[] = {{-1, 0, 180}, {1, 0, 0}, {0, -1, -90}, {0, 1, 90}};

}  // namespace

Obj21Grid::Obj21Grid(int gridRow, int gridCol, int minMoves, std::function<void(int)> scoreChange)
    : _rows(gridRow), _columns(gridCol), _scoreChange(std::move(scoreChange)) {
    // The order matters: the search needs the connections, the connections need the tiles, and the
    // path has a front tile only after the search.
    createTiles();
    connectTiles();
    choosePath(minMoves);
    _path.front()->setCurrentFrame(Face::GoldGreen);
    _marker = add<Obj21Marker>();
}

void Obj21Grid::showPath() {
    delayedCall(kPreviewDelay, this, [this] { showNextTile(); });
}

std::span<I21Node* const> Obj21Grid::findConnectedNodes(const I21Node& node) const {
    const auto& tile = static_cast<const Obj21Tile&>(node);
    // Tiles and connections share one index: row 1, column 2 of a five-column grid is 1 * 5 + 2 =
    // 7.
    return _connections[tile.row * _columns + tile.column];
}

Obj21Tile* Obj21Grid::tileAt(int column, int row) const {
    const bool isInside = column >= 0 && column < _columns && row >= 0 && row < _rows;
    return isInside ? _nodes[row * _columns + column].get() : nullptr;
}

void Obj21Grid::createTiles() {
    const Obj21Tile::Faces faces{sheetTexture("game21", "square_grey_02.png"),
                                 sheetTexture("game21", "square_gold_green.png"),
                                 sheetTexture("game21", "square_red.png")};
    const Ref<Texture> arrow = sheetTexture("game21", "arrow.png");
    for (int i = 0; i < _rows * _columns; ++i) {
        Obj21Tile* tile = _nodes.emplace_back(add<Obj21Tile>(faces, arrow, i % _columns, i / _columns)).get();
        tile->setScale(kTileScale);
        const double side = tile->width();
        // A tile's pictures are centred on its origin, so the first one sits half a side in from
        // the edge.
        tile->setPosition(side * tile->column + half(side), side * tile->row + half(side));
        tile->touchable = false;
        onPress(tile, this, [this, tile] { checkTile(*tile); });
    }
}

void Obj21Grid::connectTiles() {
    for (const auto& tile : _nodes) {
        auto& connected = _connections.emplace_back();
        for (const auto& other : _nodes) {
            // A distance of 0 lets in the tile itself and 1 its side neighbours; a diagonal
            // neighbour is 2 away and stays out.
            if (std::abs(other->column - tile->column) + std::abs(other->row - tile->row) <= 1)
                connected.push_back(other.get());
        }
    }
}

void Obj21Grid::choosePath(int minMoves) {
    const int right = _columns - 1, bottom = _rows - 1;
    Obj21Tile* const corners[] = {tileAt(0, 0), tileAt(right, 0), tileAt(right, bottom), tileAt(0, bottom)};
    const int corner = Random::below(4);
    Obj21Tile& start = *corners[corner];
    // The corners are listed in order round the grid, so two further on is the opposite one: 3
    // gives (3 + 2) % 4 = 1, bottom left to top right.
    Obj21Tile& end = *corners[(corner + 2) % 4];

    Obj21Pathfinder::Nodes best;
    for (int search = 0; search < kMostSearches; ++search) {
        auto found = Obj21Pathfinder::findPath(
            start, end, [this](const I21Node& node) { return findConnectedNodes(node); });
        // Only a longer path replaces the best, so after one of 13 tiles a find of 11 is dropped.
        if (found.size() > best.size()) best = std::move(found);
        if (std::ssize(best) == minMoves) break;
    }
    // Counting from -1 gives the start tile -1 and the first step 0, which is what _turnCounter
    // holds before the first tap.
    int step = -1;
    for (I21Node* node : best) _path.emplace_back(static_cast<Obj21Tile*>(node))->num = step++;
}

void Obj21Grid::showNextTile() {
    // The counter rises before it is used, so the preview begins at index 1; the constructor has
    // already lit the start tile. Tiles light 0.5 seconds apart and stay lit for 3, so the last
    // ones still shine when play starts.
    if (++_showCounter > moveAmount()) return startGame();
    Obj21Tile* tile = _path[_showCounter];
    tile->setCurrentFrame(Face::GoldGreen);
    delayedCall(kPreviewLitSeconds, tile, [this, tile] {
        tile->setCurrentFrame(Face::Grey);
        // A quick player may be waiting for this very tile.
        if (_isAwaitingTap) activateTiles();
    });
    delayedCall(kPreviewStepSeconds, this, [this] { showNextTile(); });
}

void Obj21Grid::startGame() {
    _marker->moveOnto(*_path.front());
    _path.front()->setCurrentFrame(Face::GoldGreen);
    // The mark outlives a failed try, so it is made only once.
    if (!_tick) markEndTile();
    activateTiles();
}

void Obj21Grid::markEndTile() {
    _tick = add<TickGold>();
    _tick->centrePivot();
    _tick->scaleToWidth(kTickShareOfTile * _path.back()->width());
    _tick->setPosition(_path.back()->position());
    // It lies over the end tile and must let the winning tap through.
    _tick->touchable = false;
}

void Obj21Grid::activateTiles() {
    _isAwaitingTap = true;
    for (const Direction& direction : kDirections) {
        Obj21Tile* tile = tileAt(_marker->column + direction.columns, _marker->row + direction.rows);
        // Only grey tiles are offered. This keeps out the steps already taken, and also preview
        // tiles that are still lit, which get their turn when they fade.
        if (!tile || tile->touchable || tile->currentFrame() != Face::Grey) continue;
        tile->showArrows(direction.degrees);
        tile->touchable = true;
    }
}

void Obj21Grid::deactivateTiles() {
    _isAwaitingTap = false;
    for (const auto& tile : _nodes) {
        if (std::exchange(tile->touchable, false)) tile->hideArrows();
    }
}

void Obj21Grid::checkTile(Obj21Tile& tile) {
    deactivateTiles();
    _marker->moveOnto(tile);
    // Tiles off the path hold -1 and never match. A path tile taken too early, say number 3 when 1
    // is due, counts as wrong too.
    if (tile.num == _turnCounter) {
        GameAudio::playSFX(GameAudio::right_path, 0.5);
        ++_turnCounter;
        delayedCall(kConfirmSeconds, this, [this, &tile] { confirmTile(tile); });
    } else {
        GameAudio::playSFX(GameAudio::wrong);
        _turnCounter = 0;
        tile.setCurrentFrame(Face::Red);
        delayedCall(kRedSeconds, this, [this] { clearTiles(); });
    }
    _scoreChange(_turnCounter);
}

void Obj21Grid::confirmTile(Obj21Tile& tile) {
    tile.setCurrentFrame(Face::GoldGreen);
    // _turnCounter already includes this step, so it equals moveAmount exactly on the end tile.
    _turnCounter == moveAmount() ? dispatchEventWith(GAME_WON) : activateTiles();
}

void Obj21Grid::clearTiles() {
    for (const auto& tile : _nodes) {
        // What is left of the preview must not put out a step of the next try.
        killDelayedCallsOf(tile);
        tile->setCurrentFrame(Face::Grey);
    }
    delayedCall(kRestartDelay, this, [this] { startGame(); });
}

}  // namespace vorlax
