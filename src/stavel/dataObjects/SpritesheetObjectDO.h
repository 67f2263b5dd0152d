#pragma once

#include <string>

#include "platform/gpu/Texture.h"

namespace vorlax {
using namespace platform;

/// A fresh copy of one frame of a sprite sheet.
class SpritesheetObjectDO {
public:
    SpritesheetObjectDO(Bitmap bitmap, Rectangle data, std::string name, bool generateMipMaps = true,
                        Texture::Recipe recipe = {});

    Bitmap& bitmap() { return _bitmap; }
    /// Where the frame lies in its sheet.
    const Rectangle& data() const { return _data; }
    const std::string& name() const { return _name; }
    /// Turns the copy into a texture, so it can be read only once.
    Ref<Texture> texture();

    bool generateMipMaps;

private:
    Bitmap _bitmap;
    /// Makes the copy again from the sheet's file, for a texture that outlives a lost context.
    Texture::Recipe _recipe;
    Rectangle _data;
    std::string _name;
};

}  // namespace vorlax
