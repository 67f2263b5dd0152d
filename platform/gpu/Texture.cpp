/*
 * Holds pictures as pixels until they are first drawn, then moves them to the GPU. `bind` drives
 * this: without a handle it calls `upload`, which first calls `restore` if the texture had been
 * uploaded before. Pixels come from a bitmap, compressed blocks or an RGB565 picture, and stay in
 * memory afterwards only while `_keepsPixels` is set. The factories differ in which source they
 * fill and in whether the texture enters `liveCounts`.
 */
#include "platform/gpu/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "platform/core/LiveCounts.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Vertex.h"

namespace platform {
namespace {

/// The next mipmap level: each pixel is the mean of four.
Bitmap halved(const Bitmap& source) {
    // Two channels at a time, each with room for the sum.
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // Adds 2 to each lane so that the division by 4 rounds to nearest: a sum of 7 gives 9 >> 2 =
    // 2. The largest sum, 1020, fits a 16-bit lane, and the mask afterwards removes bits shifted
    // in from the lane above.
    constexpr std::uint32_t kHalf = 0x00020002;
    Bitmap result(source.width() >> 1, source.height() >> 1);
    // A picture one pixel wide has no right-hand neighbour, so its column counts twice. The `min`
    // for the lower row does the same for the height.
    const int across = source.width() > 1 ? 1 : 0;
    for (int y = 0; y < result.height(); ++y) {
        const Pixel* upper = source.row(2 * y);
        const Pixel* lower = source.row(std::min(2 * y + 1, source.height() - 1));
        Pixel* into = result.row(y);
        for (int x = 0, width = result.width(); x < width; ++x) {
            const auto mean = [&](int shift) {
                const auto lanes = [shift](Pixel pixel) {
                    return (std::bit_cast<std::uint32_t>(pixel) >> shift) & kLanes;
                };
                const std::uint32_t sum = lanes(upper[2 * x]) + lanes(upper[2 * x + across]) +
                                          lanes(lower[2 * x]) + lanes(lower[2 * x + across]);
                return (((sum + kHalf) >> 2) & kLanes) << shift;
            };
            into[x] = std::bit_cast<Pixel>(mean(0) | mean(8));
        }
    }
    return result;
}

}  // namespace

// Members are initialised in the order of their declaration, so the size and the texts are taken
// before the bitmap is moved away.
Texture::Texture(Bitmap bitmap)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _texts(std::move(bitmap.texts)),
      _bitmap(std::move(bitmap)),
      _keepsPixels(restoresLostContext) {}

Texture::~Texture() {
    setCounted(false);
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, bool generateMipMaps) {
    Ref<Texture> texture = forCache(std::move(bitmap));
    texture->_wantsMipMaps = generateMipMaps;
    // `forCache` leaves the texture uncounted; this is the difference between the two.
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromColor(int width, int height, Color color, double alpha) {
    const Pixel fill = faded(Pixel::opaque(color), alpha);
    return fromRecipe([width, height, fill] { return Bitmap(width, height, fill); });
}

Ref<Texture> Texture::fromCompressed(CompressedPicture picture) {
    auto texture = Ref<Texture>::adopt(new Texture(picture.width, picture.height));
    texture->_wantsMipMaps = picture.levels.size() > 1;
    // The GPU cannot make mip-maps of compressed blocks, so those in the file have to do.
    texture->_hasMipMaps = true;
    texture->_compressed = std::move(picture);
    texture->_keepsPixels = restoresLostContext;
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromRgb565(Rgb565Picture picture) {
    auto texture = Ref<Texture>::adopt(new Texture(picture.width, picture.height));
    // Has to be set before `setCounted`, which takes the bytes per pixel from it.
    texture->_isRgb565 = true;
    texture->_rgb565 = std::move(picture);
    texture->_keepsPixels = restoresLostContext;
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromRegion(Ref<Texture> whole, const Rectangle& pixels) {
    auto texture = Ref<Texture>::adopt(new Texture(toInt32(pixels.width), toInt32(pixels.height)));
    texture->scale = whole->scale;
    // A region 32 pixels wide at x = 64 in a whole 128 wide gets x = 0.5 and width 0.25. The
    // region itself has no pixels, so `bind` on it returns false; the whole is what has to be
    // bound.
    texture->_region = Matrix::scaling(1.0 / whole->_width, 1.0 / whole->_height).apply(pixels);
    texture->_whole = std::move(whole);
    return texture;
}

Ref<Texture> Texture::forCache(Bitmap bitmap) {
    return Ref<Texture>::adopt(new Texture(std::move(bitmap)));
}

Ref<Texture> Texture::fromRecipe(Recipe recipe, bool generateMipMaps) {
    // The recipe runs once now because the size has to be known before anything is drawn.
    Ref<Texture> texture = fromBitmap(recipe(), generateMipMaps);
    texture->restoreWith(std::move(recipe));
    return texture;
}

Ref<Texture> Texture::forCache(Recipe recipe) {
    Ref<Texture> texture = forCache(recipe());
    texture->restoreWith(std::move(recipe));
    return texture;
}

void Texture::restoreWith(Recipe recipe) {
    _recipe = std::move(recipe);
    // Takes effect at the next upload. Pixels that were already uploaded and kept stay in memory
    // until then.
    _keepsPixels = false;
}

void Texture::restoreWith(CompressedRecipe recipe) {
    _compressedRecipe = std::move(recipe);
    _keepsPixels = false;
}

bool Texture::bind(Smoothing smoothing, bool wrap) {
    if (!_handle) upload();
    if (!_handle) return false;
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (_wantsMipMaps && smoothing == Smoothing::Bilinear) smoothing = Smoothing::Trilinear;
    // The exchange marks the mip-maps as made in the same step, so later binds do not generate
    // them again.
    if (smoothing == Smoothing::Trilinear && !std::exchange(_hasMipMaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    // GL stores the sampling in the texture, and the same one may be drawn with other settings
    // next time, so it is set on each bind.
    setSampling(smoothing, wrap || repeat);
    return true;
}

void Texture::onDispose() {
    setCounted(false);
    _texts.clear();
    _bitmap = {};
    _compressed = {};
    _rgb565 = {};
    // The recipes have to go too, or the next `bind` would find no handle and make the picture
    // again.
    _recipe = {};
    _compressedRecipe = {};
    _keepsPixels = false;
    _whole = nullptr;
    _handle = {};
}

void Texture::setCounted(bool counted) {
    // Calls that change nothing stop here, so disposing and then destroying a texture subtracts it
    // once.
    if (std::exchange(_counted, counted) == counted) return;
    const std::int64_t change = counted ? 1 : -1;
    liveCounts.textures += change;
    // The size never changes, so what is subtracted equals what was added: 100 by 50 counts 20000
    // bytes, or 10000 as RGB565. Compressed pictures count like bitmaps, and mip-maps are left
    // out.
    liveCounts.textureBytes += change * _width * _height * static_cast<std::int64_t>(bytesPerPixel());
}

int Texture::bytesPerPixel() const {
    return _isRgb565 ? 2 : static_cast<int>(sizeof(Pixel));
}

bool Texture::hasPixels() const {
    return !_bitmap.isEmpty() || !_compressed.levels.empty() || !_rgb565.pixels.empty();
}

// Called only for a texture that was uploaded before. With neither recipe, kept pixels are simply
// left in place for `upload`. A recipe has to return the original size, since `upload` passes GL
// the stored width and height.
void Texture::restore() {
    if (!restoresLostContext) {
        _bitmap = {};
        _compressed = {};
        _rgb565 = {};
        return;
    }
    try {
        if (_recipe && _isRgb565) _rgb565 = Rgb565Picture::dithered(_recipe());
        if (_recipe && !_isRgb565) _bitmap = _recipe();
        if (_compressedRecipe) _compressed = _compressedRecipe();
    } catch (const std::exception& error) {
        // A file that has gone since: the picture stays empty, and the game plays on.
        logError("Cannot restore a texture: ", error.what());
        // The handle stays empty after a failure, so each later `bind` comes back here; without
        // the recipes it does not repeat the failing work or the log entry.
        _recipe = {};
        _compressedRecipe = {};
    }
}

void Texture::upload() {
    // Without a handle, an uploaded texture has lost its context.
    if (_wasUploaded) restore();
    // The handle stays empty, which `bind` reports as false.
    if (!hasPixels()) return;
    _wasUploaded = true;
    _handle = GlHandle(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (_isRgb565) {
        _rgb565.upload();
        if (!_keepsPixels) _rgb565 = {};
        return;
    }
    if (_bitmap.isEmpty()) {
        _compressed.upload();
        _hasMipMaps = true;
        if (!_keepsPixels) _compressed = {};
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _bitmap.data());
    // By hand, because a software driver takes ten times as long over `glGenerateMipmap`.
    const Bitmap* larger = &_bitmap;
    Bitmap smaller;
    // The chain has to reach 1 by 1, as 4x4, 2x2, 1x1 does, or GL treats the texture as incomplete
    // when it is read with mip-maps. `larger` may point at `smaller` here, which works because
    // `halved` builds a separate result before the assignment.
    for (int level = 1; _wantsMipMaps && (larger->width() > 1 || larger->height() > 1); ++level) {
        smaller = halved(*larger);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smaller.width(), smaller.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.data());
        larger = &smaller;
    }
    _hasMipMaps = _wantsMipMaps;
    if (!_keepsPixels) _bitmap = {};
}

void setSampling(Smoothing smoothing, bool wrap) {
    // GL has no mip-map filter for magnifying, so trilinear falls back to linear there.
    const GLint magnify = smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smoothing == Smoothing::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace platform
