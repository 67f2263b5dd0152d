#pragma once

#include "pellor/orbek/game21/Obj21Tile.h"

namespace vorlax {

/// The tiles and the path that hides in them. It shows the path, then checks the player's steps.
/// A tile is touchable exactly while it is offered as a step.
class Obj21Grid : public Sprite {
public:
    static constexpr std::string_view GAME_WON = "GAME_WON";

    /// The search for a long path stops early once its best has exactly `minMoves` tiles.
    /// `scoreChange` hears the count of right steps after every tap.
    Obj21Grid(int gridRow, int gridCol, int minMoves, std::function<void(int)> scoreChange);

    void showPath();
    /// The tile itself and those that share a side with it, in row-major order.
    std::span<I21Node* const> findConnectedNodes(const I21Node& node) const;

    int moveAmount() const { return static_cast<int>(_path.size()) - 1; }
    /// From the start tile to the end tile.
    const std::vector<Obj21Tile*>& path() const { return _path; }
    int stepsTaken() const { return _turnCounter; }
    /// None outside the grid.
    Obj21Tile* tileAt(int column, int row) const;

private:
    void createTiles();
    void connectTiles();
    void choosePath(int minMoves);
    void showNextTile();
    void startGame();
    void markEndTile();
    void activateTiles();
    void deactivateTiles();
    void checkTile(Obj21Tile& tile);
    void confirmTile(Obj21Tile& tile);
    void clearTiles();

    int _rows;
    int _columns;
    /// Both in row-major order.
    std::vector<Ref<Obj21Tile>> _nodes;
    std::vector<Obj21Pathfinder::Nodes> _connections;
    std::vector<Obj21Tile*> _path;
    Ref<Obj21Marker> _marker;
    Ref<Image> _tick;
    std::function<void(int)> _scoreChange;
    int _showCounter = 0;
    int _turnCounter = 0;
    bool _isAwaitingTap = false;
};

}  // namespace vorlax
