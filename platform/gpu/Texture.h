#pragma once

#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Object.h"
#include "platform/gpu/CompressedPicture.h"
#include "platform/gpu/GlHandle.h"
#include "platform/gpu/Rgb565Picture.h"

namespace platform {

enum class Smoothing { None, Bilinear, Trilinear };

/// A picture on the GPU. It is uploaded when first drawn and freed with its last `Ref`, or at once by
/// `dispose`, after which it keeps its size and draws nothing.
class Texture : public Object {
public:
    static Ref<Texture> fromBitmap(Bitmap bitmap, bool generateMipMaps = false);
    static Ref<Texture> fromColor(int width, int height, Color color, double alpha = 1);
    static Ref<Texture> fromCompressed(CompressedPicture picture);
    static Ref<Texture> fromRgb565(Rgb565Picture picture);
    /// A view of some of the pixels of `whole`, at its scale. It costs no memory, and cannot repeat.
    static Ref<Texture> fromRegion(Ref<Texture> whole, const Rectangle& pixels);
    /// A texture made while drawing. `liveCounts` leaves it out, so that the counts do not depend on which
    /// frames were drawn.
    static Ref<Texture> forCache(Bitmap bitmap);
    ~Texture() override;

    /// In points.
    double width() const { return _width / scale; }
    double height() const { return _height / scale; }
    /// The texture of which this one is a region, or none.
    Texture* whole() const { return _whole.get(); }
    /// Where a region lies in the texture coordinates of the whole.
    const Rectangle& region() const { return _region; }
    /// The texts that were drawn into its bitmap.
    const std::vector<DrawnText>& texts() const { return _texts; }

    /// Binds it to the active texture unit. False when there is nothing to draw.
    bool bind(Smoothing smoothing, bool wrap);

    /// Whether texture coordinates outside 0 to 1 wrap round.
    bool repeat = false;
    /// Pixels per point.
    double scale = 1;

private:
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height) : _width(width), _height(height) {}

    void onDispose() override;
    void setCounted(bool counted);
    bool isWaitingForUpload() const;
    void upload();
    int bytesPerPixel() const;

    int _width;
    int _height;
    std::vector<DrawnText> _texts;
    /// All are empty once it is uploaded.
    Bitmap _bitmap;
    CompressedPicture _compressed;
    Rgb565Picture _rgb565;
    Ref<Texture> _whole;
    Rectangle _region;
    GlHandle _handle;
    bool _wantsMipMaps = false;
    bool _hasMipMaps = false;
    bool _counted = false;
    bool _isRgb565 = false;
};

/// Sets how the bound texture is read.
void setSampling(Smoothing smoothing, bool wrap);

}  // namespace platform
