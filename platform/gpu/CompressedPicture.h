#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A picture in ETC2 blocks, which the GPU reads as they are: top row first, colours premultiplied by alpha.
struct CompressedPicture {
    /// Reads a KTX 1 file of one 2D picture. Throws `std::runtime_error`, naming `fileName`, on anything
    /// else.
    static CompressedPicture decodeKtx(std::string_view bytes, std::string_view fileName);

    /// Hands every level to the bound texture.
    void upload() const;

    int width = 0;
    int height = 0;
    /// OpenGL's number for the block format.
    unsigned format = 0;
    /// The full picture, then any mip-maps.
    std::vector<std::string> levels;
};

}  // namespace platform
