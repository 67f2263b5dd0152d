#pragma once

#include <functional>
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
///
/// Its pixels are dropped once uploaded. When the GPU context is lost, a texture with a recipe makes them
/// again as it is next drawn; one without keeps them from the start, while lost contexts are recovered.
class Texture : public Object {
public:
    /// Makes the same pixels every time it is called.
    using Recipe = std::function<Bitmap()>;
    using CompressedRecipe = std::function<CompressedPicture()>;

    /// Whether textures come back after a lost context. Set it before the first texture is made: one
    /// without a recipe that is made while it is off keeps nothing to come back with.
    static inline bool restoresLostContext = false;

    static Ref<Texture> fromBitmap(Bitmap bitmap, bool generateMipMaps = false);
    static Ref<Texture> fromColor(int width, int height, Color color, double alpha = 1);
    static Ref<Texture> fromCompressed(CompressedPicture picture);
    /// Its recipe, if it is given one, makes a bitmap, which is dithered again.
    static Ref<Texture> fromRgb565(Rgb565Picture picture);
    /// A view of some of the pixels of `whole`, at its scale. It costs no memory, and cannot repeat.
    static Ref<Texture> fromRegion(Ref<Texture> whole, const Rectangle& pixels);
    /// A texture made while drawing. `liveCounts` leaves it out, so that the counts do not depend on which
    /// frames were drawn.
    static Ref<Texture> forCache(Bitmap bitmap);
    /// Calls the recipe now, and again whenever the pixels have to be made anew.
    static Ref<Texture> fromRecipe(Recipe recipe, bool generateMipMaps = false);
    static Ref<Texture> forCache(Recipe recipe);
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

    /// How to make the pixels again after a lost context, in place of keeping them.
    void restoreWith(Recipe recipe);
    void restoreWith(CompressedRecipe recipe);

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
    /// Makes the pixels again, if the context that held them is gone and it can.
    void restore();
    void upload();
    bool hasPixels() const;
    int bytesPerPixel() const;

    int _width;
    int _height;
    std::vector<DrawnText> _texts;
    /// Both are empty once it is uploaded, unless they are kept for a lost context.
    Bitmap _bitmap;
    CompressedPicture _compressed;
    Rgb565Picture _rgb565;
    Recipe _recipe;
    CompressedRecipe _compressedRecipe;
    bool _keepsPixels = false;
    bool _wasUploaded = false;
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
