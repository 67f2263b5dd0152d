/*
 * Turns a field that is negative inside a shape into convex polygons, in three stages that can
 * feed one another. `traceOutlines` samples the field on a grid and follows the border between
 * inside and outside nodes into closed loops, holes included. `simplify` drops the points of one
 * loop that lie within a tolerance of the line between kept ones. `convexPieces` cuts all loops
 * together into horizontal bands and pairs up the edges that cross each band. No outline repeats
 * its first point at the end.
 */
#include "platform/physics/Tracing.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/core/Numbers.h"

namespace platform::physics {
namespace {

/// The field sampled on a grid. A ring of outside nodes lies on the bounds, so that every outline closes.
class Grid {
public:
    /// From a node inside the shape to a neighbour outside it.
    using Crossing = std::pair<int, int>;

    Grid(const IsoFunction& field, const Rectangle& bounds, Point cell)
        : _field(field),
          _bounds(bounds),
          _cell(cell),
          _columns(nodesFor(bounds.width / cell.x)),
          _rows(nodesFor(bounds.height / cell.y)),
          _inside(static_cast<std::size_t>(_columns) * _rows) {
        // The outermost rows and columns are skipped and so stay outside, whatever the field says
        // there.
        for (int row = 1; row < _rows - 1; ++row) {
            for (int node = row * _columns + 1; node < (row + 1) * _columns - 1; ++node)
                _inside[node] = at(place(node)) < 0;
        }
    }

    /// For each crossing, the next one along its outline.
    std::map<Crossing, Crossing> links() const {
        std::map<Crossing, Crossing> next;
        for (int row = 0; row < _rows - 1; ++row) {
            for (int node = row * _columns; node < (row + 1) * _columns - 1; ++node) {
                const std::array corners{node, node + 1, node + _columns + 1, node + _columns};
                const auto corner = [&](int i) { return corners[i % 4]; };
                for (int from = 0; from < 4; ++from) {
                    // A link starts where the walk round the cell goes from an outside corner to
                    // an inside one, and ends where it next goes out. The neighbouring cell walks
                    // that last edge the other way, so its own link starts there. Two inside
                    // corners on a diagonal give two separate links.
                    if (_inside[corner(from)] || !_inside[corner(from + 1)]) continue;
                    int to = from + 1;
                    while (_inside[corner(to + 1)]) ++to;
                    next[{corner(from + 1), corner(from)}] = {corner(to), corner(to + 1)};
                }
            }
        }
        return next;
    }

    Point zeroOn(Crossing crossing, int quality) const {
        Point in = place(crossing.first);
        Point out = place(crossing.second);
        // An outer node shares its place with its neighbour on the bounds. The crossing is then
        // that very point, and the division below would have nothing to work with.
        if (in == out) return in;
        for (int i = 0; i < quality; ++i) {
            const Point middle = (in + out) / 2;
            (at(middle) < 0 ? in : out) = middle;
        }
        // `in` stays negative while each pass halves the gap, so 3 passes leave an eighth of it.
        // The rest is taken as a straight line: values of -1 and 3 put the zero a quarter of the
        // way along.
        return in + (out - in) * (at(in) / (at(in) - at(out)));
    }

private:
    // Width 100 with cells of 10 gives 13 nodes: 11 from 0 to 100 and an outer one at each end,
    // which `place` clamps onto the bounds.
    static int nodesFor(double cells) { return std::max(toInt32(std::ceil(cells)), 0) + 3; }
    double at(Point p) const { return _field.iso(p.x, p.y); }
    Point place(int node) const {
        const int column = node % _columns - 1;
        const int row = node / _columns - 1;
        return {_bounds.x + std::clamp(column * _cell.x, 0.0, _bounds.width),
                _bounds.y + std::clamp(row * _cell.y, 0.0, _bounds.height)};
    }

    const IsoFunction& _field;
    Rectangle _bounds;
    Point _cell;
    int _columns;
    int _rows;
    std::vector<char> _inside;
};

double distanceToSegment(Point p, Point a, Point b) {
    const Point along = b - a;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // A segment without length measures to `a`. `simplify` needs this, as its closed outline
    // starts and ends at the same point.
    const double share =
        lengthSquared > 0 ? ((p.x - a.x) * along.x + (p.y - a.y) * along.y) / lengthSquared : 0;
    return (p - (a + along * std::clamp(share, 0.0, 1.0))).length();
}

/// Appends the points worth keeping from `first` up to, but not with, `last`.
void keepBetween(const Polygon& points, std::size_t first, std::size_t last, double tolerance,
                 Polygon& kept) {
    std::size_t farthest = first;
    double farthestDistance = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = distanceToSegment(points[i], points[first], points[last]);
        if (distance > farthestDistance) std::tie(farthest, farthestDistance) = std::pair(i, distance);
    }
    // No point strays beyond the tolerance, so the start alone stands for the stretch. Each
    // stretch adds only its start, so a split point is not added twice.
    if (farthest == first) return kept.push_back(points[first]);
    keepBetween(points, first, farthest, tolerance, kept);
    keepBetween(points, farthest, last, tolerance, kept);
}

struct Edge {
    Point top;
    Point bottom;

    // Divides by the height, so the ends must differ in y; `slopingEdges` leaves level edges out
    // for this. From (0, 0) to (10, 20), y = 5 gives x = 2.5.
    Point at(double y) const { return {top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y), y}; }
};

std::vector<Edge> slopingEdges(const std::vector<Polygon>& outlines) {
    std::vector<Edge> edges;
    for (const Polygon& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i];
            const Point b = outline[(i + 1) % outline.size()];
            if (a.y != b.y) edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
        }
    }
    return edges;
}

}  // namespace

std::vector<Polygon> traceOutlines(const IsoFunction& field, const Rectangle& bounds, Point cellSize,
                                   int quality) {
    const Grid grid(field, bounds, cellSize);
    auto links = grid.links();
    std::vector<Polygon> outlines;
    while (!links.empty()) {
        Polygon& outline = outlines.emplace_back();
        for (auto link = links.begin(); link != links.end();) {
            outline.push_back(grid.zeroOn(link->first, quality));
            // Taking each link out as it is followed ends the loop: back at the first crossing,
            // nothing is found and the outline is closed.
            link = links.find(links.extract(link).mapped());
        }
    }
    return outlines;
}

Polygon simplify(const Polygon& outline, double tolerance) {
    if (outline.empty()) return {};
    // The first point always stays, so start from a true corner.
    Polygon closed = outline;
    std::ranges::rotate(closed, std::ranges::min_element(closed, {}, [](Point p) { return p.x + p.y; }));
    // The closing copy only serves as the far end of the last stretch and is not kept.
    closed.push_back(closed.front());
    Polygon kept;
    keepBetween(closed, 0, closed.size() - 1, tolerance, kept);
    return kept;
}

std::vector<Polygon> convexPieces(const std::vector<Polygon>& outlines) {
    const std::vector<Edge> edges = slopingEdges(outlines);
    std::vector<double> levels;
    for (const Edge& edge : edges) levels.insert(levels.end(), {edge.top.y, edge.bottom.y});
    // No edge starts or ends between two neighbouring levels, so each one either spans a band or
    // misses it.
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // A piece grows downwards for as long as the same two edges bound it.
    std::vector<Polygon> pieces;
    std::map<std::pair<const Edge*, const Edge*>, std::size_t> pieceBetween;
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const double top = levels[level - 1];
        const double bottom = levels[level];
        std::vector<const Edge*> crossing;
        for (const Edge& edge : edges) {
            if (edge.top.y <= top && edge.bottom.y >= bottom) crossing.push_back(&edge);
        }
        // Edges may meet at the top or bottom of a band, so they are ordered at its middle. That
        // order must hold through the band, which needs outlines that do not cross.
        std::ranges::stable_sort(crossing, {},
                                 [&](const Edge* edge) { return edge->at((top + bottom) / 2).x; });
        // Inside and outside alternate from left to right. An outline at x 0 and 10 with a hole
        // from 4 to 6 gives pieces from 0 to 4 and from 6 to 10.
        for (std::size_t i = 1; i < crossing.size(); i += 2) {
            const Edge* left = crossing[i - 1];
            const Edge* right = crossing[i];
            const auto known = pieceBetween.find({left, right});
            // The same two edges can bound a piece again below a hole that parted them, so the old
            // piece grows only if it ends exactly here. The exact comparison works because `at`
            // returns the y it was given.
            if (known != pieceBetween.end() && pieces[known->second][2].y == top) {
                pieces[known->second][2] = right->at(bottom);
                pieces[known->second][3] = left->at(bottom);
            } else {
                pieceBetween[{left, right}] = pieces.size();
                // Corners run top left, top right, bottom right, bottom left, which is why indices
                // 2 and 3 move down above. Where the edges meet, two corners coincide and the
                // piece is a triangle.
                pieces.push_back({left->at(top), right->at(top), right->at(bottom), left->at(bottom)});
            }
        }
    }
    return pieces;
}

}  // namespace platform::physics
