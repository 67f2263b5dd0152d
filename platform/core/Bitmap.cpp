/*
 * Converts PNG data to and from rows of premultiplied pixels, and copies or blends one picture
 * into another. Decoding multiplies the colours by alpha and encoding divides them out again on a
 * copy, so blending in between needs no division. Copying and drawing share one clipping loop,
 * which hands each row to the operation it was given.
 */
#include "platform/core/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

constexpr int kMaxSide = 16384;
constexpr unsigned kMaxPngSide = 4096;

// The limit is tested before `toInt32`, which wraps: 4294967297 would otherwise become 1. NaN,
// zero and negative lengths give 1.
int side(double length) {
    if (length > kMaxSide) throw std::length_error("A bitmap cannot be " + toString(length) + " pixels long");
    return length >= 1 ? toInt32(length) : 1;
}

// Rounds value * by / 255 without dividing; both must be within 0 to 255. For 255 and 255, 65153 +
// 254 = 65407, and the shift gives 255 again.
std::uint8_t scaled(unsigned value, unsigned by) {
    const unsigned product = value * by + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

Pixel over(Pixel top, Pixel bottom) {
    const auto blend = [&](std::uint8_t a, std::uint8_t b) {
        // The sum stays within 255 as long as the top colours do not exceed their alpha. The limit
        // keeps other pixels from wrapping to dark.
        return static_cast<std::uint8_t>(std::min(255, a + scaled(b, 255 - top.a)));
    };
    return {blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b), blend(top.a, bottom.a)};
}

Pixel unpremultiplied(Pixel p) {
    if (p.a == 0 || p.a == 255) return p;
    const auto restore = [&](int v) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<std::uint8_t>(std::min(255, (v * 255 + p.a / 2) / p.a));
    };
    return {restore(p.r), restore(p.g), restore(p.b), p.a};
}

// Frees what libpng still holds on every way out, including a throw between the begin and finish
// calls.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
};

}  // namespace

// Relies on `_width` and `_height` being declared before `_pixels`, as members are initialised in
// that order.
Bitmap::Bitmap(double width, double height, Pixel fill)
    : _width(side(width)), _height(side(height)), _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Bitmap Bitmap::decodePng(std::string_view bytes, std::string_view fileName) {
    const auto failure = [&](const char* reason) {
        return std::runtime_error(std::string(fileName) + ": " + reason);
    };
    PngImage png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw failure(png.message);
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // are allocated.
    if (png.width > kMaxPngSide || png.height > kMaxPngSide) throw failure("the picture is too large");
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, bitmap.data(), 0, nullptr)) throw failure(png.message);
    for (Pixel& p : bitmap._pixels) {
        if (p.a != 255) p = {scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a};
    }
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<Pixel> straight(_pixels.size());
    std::ranges::transform(_pixels, straight.begin(), unpremultiplied);
    PngImage png;
    png.width = _width;
    png.height = _height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound. The write sets `size` to the real length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

Pixel Bitmap::pixel(int x, int y) const {
    return x >= 0 && x < _width && y >= 0 && y < _height ? row(y)[x] : Pixel{};
}

template <class CombineRows>
void Bitmap::combine(const Bitmap& source, const Rectangle& area, Point to, CombineRows combineRows) {
    // The shift from source to target, in doubles because the difference of two 32-bit integers
    // can overflow.
    const double dx = static_cast<double>(toInt32(to.x)) - toInt32(area.x);
    const double dy = static_cast<double>(toInt32(to.y)) - toInt32(area.y);
    // The last rectangle is this picture in source coordinates. With area.x 10 and to.x 4, dx is
    // -6: source column 10 lands on 4, and columns before 6 are clipped.
    const Rectangle inside =
        area.intersection(source.rect()).intersection({-dx, -dy, rect().width, rect().height});
    const int x = toInt32(inside.x);
    const int top = toInt32(inside.y);
    for (int y = top; y < top + toInt32(inside.height); ++y) {
        combineRows(source.row(y) + x, toInt32(inside.width), row(toInt32(y + dy)) + toInt32(x + dx));
    }
}

void Bitmap::copyPixels(const Bitmap& source, const Rectangle& area, Point to) {
    combine(source, area, to,
            [](const Pixel* from, int count, Pixel* into) { std::copy_n(from, count, into); });
}

void Bitmap::draw(const Bitmap& source, Point to) {
    combine(source, source.rect(), to, [](const Pixel* from, int count, Pixel* into) {
        std::transform(from, from + count, into, into, over);
    });
    for (const DrawnText& drawn : source.texts) {
        texts.push_back({drawn.text, Matrix::translation(to.x, to.y).apply(drawn.bounds)});
    }
}

void Bitmap::makeOpaque() {
    // Premultiplied colours already equal the result of blending over black, so only alpha has to
    // change.
    for (Pixel& p : _pixels) p.a = 255;
}

}  // namespace platform
