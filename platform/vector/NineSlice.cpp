/*
 * Cuts a bitmap into nine pieces along the lines of its grid and lays each over its place in the
 * target. Columns and rows are worked out separately, first in the source and then in the target.
 * A piece takes the same column and row from both sets of edges.
 */
#include "platform/vector/NineSlice.h"

#include <algorithm>
#include <array>

#include "platform/vector/Canvas.h"

namespace platform::classic {
namespace {

/// Where the three columns, or rows, begin and end.
using Edges = std::array<double, 4>;

// A grid that reaches past the bitmap is cut to it. A length of 30 with a grid from 10 to 20 gives
// 0, 10, 20, 30.
Edges edgesOf(double gridStart, double gridEnd, double length) {
    return {0, std::clamp(wholePixels(gridStart), 0.0, length), std::clamp(wholePixels(gridEnd), 0.0, length),
            length};
}

/// The pieces meet on whole pixels of the target, or their soft edges would show as seams.
Edges stretched(const Edges& source, double length, double scale, double offset) {
    const double first = source[1];
    const double last = source[3] - source[2];
    // Two outer parts of 10 in a length of 15 are squeezed by 0.75 to 7.5 each, which leaves the
    // middle empty.
    const double squeeze = first + last > length ? length / (first + last) : 1;
    Edges edges = {0, first * squeeze, length - last * squeeze, length};
    for (double& edge : edges) edge = wholePixels(edge * scale + offset);
    return edges;
}

Rectangle piece(const Edges& columns, const Edges& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

NineSlice::NineSlice(Bitmap bitmap, const Rectangle& grid)
    : _bitmap(std::move(bitmap)), _grid(grid), _size(_bitmap.rect()) {}

void NineSlice::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    if (_size.isEmpty()) return;
    const Edges columns = edgesOf(_grid.left(), _grid.right(), _bitmap.width());
    const Edges rows = edgesOf(_grid.top(), _grid.bottom(), _bitmap.height());
    const Edges targetColumns = stretched(columns, _size.width, toBitmap.a, toBitmap.tx);
    const Edges targetRows = stretched(rows, _size.height, toBitmap.d, toBitmap.ty);

    // The target edges already hold scale and offset, so the canvas must not apply them again.
    Canvas canvas(bitmap, {});
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            canvas.stretch(_bitmap, piece(columns, rows, column, row),
                           piece(targetColumns, targetRows, column, row));
        }
    }
}

}  // namespace platform::classic
