#pragma once

#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Object.h"

namespace platform {

/// A picture on the GPU. It is uploaded when first drawn and freed with its last `Ref`, or at once by
/// `dispose`, after which it keeps its size and draws nothing.
class Texture : public Object {
public:
    static Ref<Texture> fromBitmap(Bitmap bitmap, bool generateMipMaps = false);
    static Ref<Texture> fromColor(int width, int height, Color color, double alpha = 1);

    double width() const;
    double height() const;
    /// The texts that were drawn into its bitmap.
    const std::vector<DrawnText>& texts() const;

    /// Whether texture coordinates outside 0 to 1 wrap round.
    bool repeat = false;
};

}  // namespace platform
