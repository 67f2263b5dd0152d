/*
 * Draws SVG into memory with librsvg and cairo, and saves pictures as PNG. `useOnlyFont` has to
 * run before `render` if text is to come out in that font. Pixels stay premultiplied in a
 * `Picture`, and only `writePng` converts them. The C libraries' objects sit in `Owned`, so a
 * throw releases them as well.
 */
#include "tools/packer/Picture.h"

#include "tools/packer/PackError.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace packer {
namespace {

// The release function is part of the type: the constant converts to a function pointer when the
// deleter is called, so no pointer has to be stored or passed.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of `error`, which must be set. The message is copied into the exception before
// the error is freed.
[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw PackError(drawing.source, error->message);
}

}  // namespace

// The pixels start at zero, that is, clear; the check for an empty frame in `render` relies on
// this.
Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

void useOnlyFont(const Path& font) {
    // A newly created configuration holds none of the system's fonts.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    if (FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.c_str())) == FcFalse) {
        throw PackError(font, "is not a font");
    }
    // Fontconfig takes a reference of its own, so the configuration outlives `config`.
    FcConfigSetCurrent(config.get());
}

Picture render(const Drawing& drawing) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!svg) fail(drawing, error);

    RsvgRectangle page{};
    // A root whose size cannot be told in pixels, such as one in percentages, leaves zeros here
    // and fails the next check.
    rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &page.width, &page.height);
    if (std::min(page.width, page.height) < 1) throw PackError(drawing.source, "needs a width and a height");
    if (std::max(page.width, page.height) > kMaxSide) {
        throw PackError(drawing.source, "is larger than " + std::to_string(kMaxSide) + " pixels");
    }

    Picture picture(static_cast<int>(std::lround(page.width)), static_cast<int>(std::lround(page.height)));
    // Cairo draws straight into `picture.pixels`, so the vector must not be resized while the
    // surface lives.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
        picture.height, picture.width * static_cast<int>(sizeof(uint32_t))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (rsvg_handle_render_document(svg.get(), context.get(), &page, &error) == FALSE) fail(drawing, error);
    // Cairo may hold drawing back until the flush, and the pixels are read directly from here on.
    cairo_surface_flush(surface.get());

    if (std::ranges::all_of(picture.pixels, [](uint32_t pixel) { return pixel == 0; })) {
        throw PackError(drawing.source, "the frame " + drawing.name + " is empty");
    }
    return picture;
}

void writePng(const Picture& picture, const Path& file) {
    std::vector<uint8_t> rgba;
    rgba.reserve(picture.pixels.size() * sizeof(uint32_t));
    for (const uint32_t pixel : picture.pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = (pixel >> shift) & 0xFF;
            // PNG wants colour that is not multiplied by alpha. Adding half of alpha rounds to
            // nearest: a channel of 64 under alpha 128 gives (16320 + 64) / 128 = 128. Clear
            // pixels are set apart because they would divide by zero.
            rgba.push_back(static_cast<uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha));
        }
        rgba.push_back(static_cast<uint8_t>(alpha));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows make a somewhat larger file that is much quicker to decode.
    image.flags = PNG_IMAGE_FLAG_FAST;
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        throw PackError(file, image.message);
    }
}

}  // namespace packer
