/*
 * Packs rectangles into one page by trying many page widths and keeping the result of least area.
 * `layOut` fixes the order of the boxes, `fillPage` sets them down one by one for a given width,
 * and `place` finds each a spot among those already there.
 */
#include "tools/packer/Layout.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace packer {
namespace {

// A smaller step tries more widths, at the cost of one full layout for each.
constexpr int kWidthStep = 32;

// The comparisons are strict, so boxes may touch: one from 0 to 10 does not overlap one that
// starts at 10.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Moves the box to the highest, then leftmost, free place that starts at an edge of the page or of another
/// box.
void place(Box& box, const std::vector<Box>& placed, int pageWidth) {
    // The row below the lowest box is free all the way across, so a box no wider than the page
    // finds a place. `layOut` tries no narrower page.
    std::vector<int> rows = {0};
    for (const Box& other : placed) rows.push_back(other.y + other.height);
    std::ranges::sort(rows);
    for (const int row : rows) {
        box.y = row;
        for (box.x = 0; box.x + box.width <= pageWidth;) {
            const auto obstacle =
                std::ranges::find_if(placed, [&](const Box& other) { return overlap(box, other); });
            if (obstacle == placed.end()) return;
            // The obstacle's right edge lies beyond `box.x`, so each step moves right and the loop
            // ends.
            box.x = obstacle->x + obstacle->width;
        }
    }
}

Layout fillPage(const std::vector<Box>& boxes, const std::vector<size_t>& order, int pageWidth) {
    Layout layout{.boxes = boxes};
    std::vector<Box> placed;
    for (const size_t index : order) {
        // Boxes are placed in `order` but stay at their own index, which callers use to match them
        // up.
        Box& box = layout.boxes[index];
        place(box, placed, pageWidth);
        placed.push_back(box);
        layout.width = std::max(layout.width, box.x + box.width);
        layout.height = std::max(layout.height, box.y + box.height);
    }
    return layout;
}

}  // namespace

std::optional<Layout> layOut(const std::vector<Box>& boxes, int maxSide) {
    std::vector<size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Compares height, then width. Equal boxes keep their given order, so the same input gives the
    // same page.
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](size_t index) { return std::tie(boxes[index].height, boxes[index].width); });
    int widest = 1;
    for (const Box& box : boxes) widest = std::max(widest, box.width);

    std::optional<Layout> best;
    // If a box is wider than `maxSide`, no width is tried and the answer is empty.
    for (int pageWidth = maxSide; pageWidth >= widest; pageWidth -= kWidthStep) {
        Layout layout = fillPage(boxes, tallestFirst, pageWidth);
        if (layout.height > maxSide) continue;
        // On equal area the later try, with the narrower limit, wins.
        if (!best || layout.width * layout.height <= best->width * best->height) best = std::move(layout);
    }
    return best;
}

}  // namespace packer
