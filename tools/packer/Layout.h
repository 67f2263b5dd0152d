#pragma once

#include <optional>
#include <vector>

namespace packer {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Layout {
    int width = 0;
    int height = 0;
    /// In the order given.
    std::vector<Box> boxes;
};

/// Places the boxes without overlap in as small an area as it can find; nothing if they do not fit `maxSide`.
std::optional<Layout> layOut(const std::vector<Box>& boxes, int maxSide);

}  // namespace packer
