#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine.h"

namespace vorlax {

/// What the path search needs of a node.
class I21Node {
public:
    virtual Point location() const = 0;

    /// The estimated cost of the whole way through this node: `g` so far, and `h` to come.
    double f = 0, g = 0, h = 0;
    I21Node* parentNode = nullptr;
    bool traversable = true;

protected:
    ~I21Node() = default;
};

/// An A* search whose step costs are drawn at random, so that its paths wander.
class Obj21Pathfinder {
public:
    using Nodes = std::vector<I21Node*>;
    using Heuristic = double (*)(const I21Node& node, const I21Node& destination, double cost);
    using Connections = std::function<std::span<I21Node* const>(const I21Node&)>;

    /// Both ends included; empty when the destination cannot be reached.
    static Nodes findPath(I21Node& first, I21Node& destination, const Connections& connectedNodes);
    static Nodes buildPath(I21Node& destination, const I21Node& start);
    static bool isOpen(const I21Node& node, const Nodes& openNodes);
    static bool isClosed(const I21Node& node, const Nodes& closedNodes);

    static double diagonalHeuristic(const I21Node& node, const I21Node& destination, double cost = 1,
                                    double diagonalCost = 1);
    static double euclidianHeuristic(const I21Node& node, const I21Node& destination, double cost = 1);
    static double manhattanHeuristic(const I21Node& node, const I21Node& destination, double cost = 1);

    static Heuristic heuristic;
};

}  // namespace vorlax
