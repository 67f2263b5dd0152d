#pragma once

#include "platform/gpu/Texture.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Sprite.h"

namespace vorlax {
using namespace platform;

/// A panel symbol stretched to a size with its corners intact.
class NineGridClassic : public classic::Sprite {
public:
    NineGridClassic(const classic::Clip& symbol, double width, double height);

    /// A panel of the library "ui", such as "Holder1", with its corners at the stage's scale.
    static Bitmap draw(std::string_view symbolName, double width, double height);
    /// The same panel, drawn again whenever the texture needs its pixels anew.
    static Ref<Texture> texture(std::string_view symbolName, double width, double height);

    void dispose() { removeChildren(); }
};

}  // namespace vorlax
