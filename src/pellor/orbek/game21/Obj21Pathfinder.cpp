/*
 * Finds a way between two nodes with an A* search whose steps have random costs, so that repeated
 * searches of the same nodes give different paths. findPath moves nodes from the open list to the
 * closed one and records in each the node it was reached from; buildPath then follows those links
 * back. The search state lives in the nodes themselves, so two searches must not run over the same
 * nodes at once.
 */
#include "pellor/orbek/game21/Obj21Pathfinder.h"

#include <algorithm>

namespace vorlax {
namespace {

constexpr double kTravelCost = 1;
/// Far above the estimate, so that chance rather than distance steers the search.
constexpr int kRandomCostRange = 10000;

Point separation(const I21Node& a, const I21Node& b) {
    const Point between = a.location() - b.location();
    return {std::abs(between.x), std::abs(between.y)};
}

void reach(I21Node& node, I21Node* from, double g, double h) {
    node.parentNode = from;
    node.g = g;
    node.h = h;
    node.f = g + h;
}

// The list must not be empty. Swapping the cheapest node to the back makes its removal cheap, at
// the price of the list's order, which nothing here relies on.
I21Node* takeCheapest(Obj21Pathfinder::Nodes& nodes) {
    std::swap(*std::ranges::min_element(nodes, {}, &I21Node::f), nodes.back());
    I21Node* cheapest = nodes.back();
    nodes.pop_back();
    return cheapest;
}

}  // namespace

// A function pointer carries no default arguments, so this wrapper is what fixes the diagonal cost
// at 1.
Obj21Pathfinder::Heuristic Obj21Pathfinder::heuristic = [](const I21Node& node, const I21Node& destination,
                                                           double cost) {
    return diagonalHeuristic(node, destination, cost);
};

Obj21Pathfinder::Nodes Obj21Pathfinder::findPath(I21Node& first, I21Node& destination,
                                                 const Connections& connectedNodes) {
    Nodes open, closed;
    reach(first, nullptr, 0, heuristic(first, destination, kTravelCost));
    for (I21Node* current = &first; current != &destination; current = takeCheapest(open)) {
        for (I21Node* node : connectedNodes(*current)) {
            // The current node has left the open list but is not closed yet, so it would pass for
            // new and become its own parent, and buildPath would never end.
            if (node == current || !node->traversable) continue;
            const double g = current->g + kTravelCost + Random::below(kRandomCostRange);
            const double h = heuristic(*node, destination, kTravelCost);
            const bool isNew = !isOpen(*node, open) && !isClosed(*node, closed);
            // A new node may still hold values from an earlier search, so it is reached whatever
            // its f says. A known node changes parent only for a lower cost. As each step costs at
            // least 1, g falls along the parents, which rules out loops.
            if (isNew || node->f > g + h) reach(*node, current, g, h);
            if (isNew) open.push_back(node);
        }
        closed.push_back(current);
        // This must come before the loop takes the next node from the list.
        if (open.empty()) return {};
    }
    return buildPath(destination, first);
}

// The destination must have been reached from the start, since the walk follows parentNode until
// it meets the start.
Obj21Pathfinder::Nodes Obj21Pathfinder::buildPath(I21Node& destination, const I21Node& start) {
    Nodes path{&destination};
    while (path.back() != &start) path.push_back(path.back()->parentNode);
    std::ranges::reverse(path);
    return path;
}

bool Obj21Pathfinder::isOpen(const I21Node& node, const Nodes& openNodes) {
    return std::find(openNodes.begin(), openNodes.end(), &node) != openNodes.end();
}

bool Obj21Pathfinder::isClosed(const I21Node& node, const Nodes& closedNodes) {
    // A neighbour is most likely among the last to have been closed.
    return std::find(closedNodes.rbegin(), closedNodes.rend(), &node) != closedNodes.rend();
}

double Obj21Pathfinder::diagonalHeuristic(const I21Node& node, const I21Node& destination, double cost,
                                          double diagonalCost) {
    const auto [dx, dy] = separation(node, destination);
    // With dx 3 and dy 1 there is 1 diagonal step and 3 + 1 - 2 = 2 straight ones, 3 in all at the
    // default costs.
    const double diagonal = std::min(dx, dy);
    return diagonalCost * diagonal + cost * (dx + dy - 2 * diagonal);
}

double Obj21Pathfinder::euclidianHeuristic(const I21Node& node, const I21Node& destination, double cost) {
    return separation(node, destination).length() * cost;
}

double Obj21Pathfinder::manhattanHeuristic(const I21Node& node, const I21Node& destination, double cost) {
    const auto [dx, dy] = separation(node, destination);
    return (dx + dy) * cost;
}

}  // namespace vorlax
