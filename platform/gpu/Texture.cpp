#include "platform/gpu/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "platform/core/LiveCounts.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Vertex.h"

namespace platform {
namespace {

/// The next mipmap level: each pixel is the mean of four.
Bitmap halved(const Bitmap& source) {
    // Two channels at a time, each with room for the sum.
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    constexpr std::uint32_t kHalf = 0x00020002;
    Bitmap result(source.width() >> 1, source.height() >> 1);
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

Texture::Texture(Bitmap bitmap)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _texts(std::move(bitmap.texts)),
      _bitmap(std::move(bitmap)) {}

Texture::~Texture() {
    setCounted(false);
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, bool generateMipMaps) {
    Ref<Texture> texture = forCache(std::move(bitmap));
    texture->_wantsMipMaps = generateMipMaps;
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromColor(int width, int height, Color color, double alpha) {
    return fromBitmap(Bitmap(width, height, faded(Pixel::opaque(color), alpha)));
}

Ref<Texture> Texture::fromCompressed(CompressedPicture picture) {
    auto texture = Ref<Texture>::adopt(new Texture(picture.width, picture.height));
    texture->_wantsMipMaps = picture.levels.size() > 1;
    // The GPU cannot make mip-maps of compressed blocks, so those in the file have to do.
    texture->_hasMipMaps = true;
    texture->_compressed = std::move(picture);
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromRgb565(Rgb565Picture picture) {
    auto texture = Ref<Texture>::adopt(new Texture(picture.width, picture.height));
    texture->_isRgb565 = true;
    texture->_rgb565 = std::move(picture);
    texture->setCounted(true);
    return texture;
}

Ref<Texture> Texture::fromRegion(Ref<Texture> whole, const Rectangle& pixels) {
    auto texture = Ref<Texture>::adopt(new Texture(toInt32(pixels.width), toInt32(pixels.height)));
    texture->scale = whole->scale;
    texture->_region = Matrix::scaling(1.0 / whole->_width, 1.0 / whole->_height).apply(pixels);
    texture->_whole = std::move(whole);
    return texture;
}

Ref<Texture> Texture::forCache(Bitmap bitmap) {
    return Ref<Texture>::adopt(new Texture(std::move(bitmap)));
}

bool Texture::bind(Smoothing smoothing, bool wrap) {
    if (isWaitingForUpload()) upload();
    if (!_handle) return false;
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (_wantsMipMaps && smoothing == Smoothing::Bilinear) smoothing = Smoothing::Trilinear;
    if (smoothing == Smoothing::Trilinear && !std::exchange(_hasMipMaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    setSampling(smoothing, wrap || repeat);
    return true;
}

void Texture::onDispose() {
    setCounted(false);
    _texts.clear();
    _bitmap = {};
    _compressed = {};
    _rgb565 = {};
    _whole = nullptr;
    _handle = {};
}

void Texture::setCounted(bool counted) {
    if (std::exchange(_counted, counted) == counted) return;
    const std::int64_t change = counted ? 1 : -1;
    liveCounts.textures += change;
    liveCounts.textureBytes += change * _width * _height * static_cast<std::int64_t>(bytesPerPixel());
}

int Texture::bytesPerPixel() const {
    return _isRgb565 ? 2 : static_cast<int>(sizeof(Pixel));
}

bool Texture::isWaitingForUpload() const {
    return !_bitmap.isEmpty() || !_compressed.levels.empty() || !_rgb565.pixels.empty();
}

void Texture::upload() {
    _handle = GlHandle(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.name());
    if (!_rgb565.pixels.empty()) return std::exchange(_rgb565, {}).upload();
    if (_bitmap.isEmpty()) return std::exchange(_compressed, {}).upload();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _bitmap.data());
    // By hand, because a software driver takes ten times as long over `glGenerateMipmap`.
    for (int level = 1; _wantsMipMaps && (_bitmap.width() > 1 || _bitmap.height() > 1); ++level) {
        _bitmap = halved(_bitmap);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, _bitmap.width(), _bitmap.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, _bitmap.data());
    }
    _hasMipMaps = _wantsMipMaps;
    _bitmap = {};
}

void setSampling(Smoothing smoothing, bool wrap) {
    const GLint magnify = smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smoothing == Smoothing::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace platform
