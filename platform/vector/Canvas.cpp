#include "platform/vector/Canvas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>

#include "platform/core/Numbers.h"

// cairo reads a pixel's bytes as blue, green, red, alpha, and a bitmap holds red first. Blending treats the
// colours alike, so cairo works on the bitmap as it is and only colours that come from outside are exchanged.
static_assert(std::endian::native == std::endian::little);

namespace platform::classic {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface surfaceOver(const Bitmap& bitmap, const Rectangle& area) {
    // cairo has no read-only surfaces; it does not write to one that serves as a source.
    auto* pixels = const_cast<Pixel*>(bitmap.row(toInt32(area.y)) + toInt32(area.x));
    return Surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, toInt32(area.width),
        toInt32(area.height), bitmap.width() * static_cast<int>(sizeof(Pixel))));
}

void exchangeRedAndBlue(Bitmap& bitmap) {
    for (Pixel& pixel : std::span(bitmap.data(), bitmap.row(bitmap.height()))) std::swap(pixel.r, pixel.b);
}

/// The parser's message can run over several lines; an error is reported on one.
[[noreturn]] void fail(const std::string& name, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    std::string message = error->message;
    std::ranges::replace(message, '\n', ' ');
    while (message.ends_with(' ')) message.pop_back();
    throw std::runtime_error(name + ": " + message);
}

Owned<RsvgHandle, g_object_unref> readSvg(const std::string& svg, const std::string& name) {
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail(name, error);
    return handle;
}

}  // namespace

struct Canvas::Context {
    Surface surface;
    Owned<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};
};

Canvas::Canvas(Bitmap& bitmap, const Matrix& transform)
    : _bitmap(bitmap), _context(std::make_unique<Context>(surfaceOver(bitmap, bitmap.rect()))) {
    const cairo_matrix_t matrix{transform.a, transform.b,  transform.c,
                                transform.d, transform.tx, transform.ty};
    cairo_set_matrix(_context->cairo.get(), &matrix);
}

Canvas::~Canvas() = default;

void Canvas::fill(const std::vector<std::vector<Point>>& outlines, Color color, double alpha) {
    cairo_t* cairo = _context->cairo.get();
    for (const std::vector<Point>& outline : outlines) {
        cairo_new_sub_path(cairo);
        for (const Point corner : outline) cairo_line_to(cairo, corner.x, corner.y);
    }
    const Pixel paint = Pixel::opaque(color);
    cairo_set_source_rgba(cairo, paint.b / 255.0, paint.g / 255.0, paint.r / 255.0, alpha);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cairo);
}

void Canvas::stretch(const Bitmap& source, const Rectangle& area, const Rectangle& target) {
    if (area.isEmpty() || target.width == 0 || target.height == 0) return;
    cairo_t* cairo = _context->cairo.get();
    const Surface surface = surfaceOver(source, area);
    cairo_save(cairo);
    cairo_translate(cairo, target.x, target.y);
    cairo_scale(cairo, target.width / area.width, target.height / area.height);
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, 0, 0, area.width, area.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void Canvas::checkSvg(const std::string& svg, const std::string& name) {
    readSvg(svg, name);
}

void Canvas::drawSvg(const std::string& svg, const Rectangle& page, const std::string& name) {
    // A scale of 0 leaves cairo in an error state, and nothing to draw.
    if (cairo_status(_context->cairo.get()) != CAIRO_STATUS_SUCCESS) return;
    const Owned<RsvgHandle, g_object_unref> handle = readSvg(svg, name);
    GError* error = nullptr;
    const RsvgRectangle viewport{page.x, page.y, page.width, page.height};
    exchangeRedAndBlue(_bitmap);
    cairo_surface_mark_dirty(_context->surface.get());
    const bool drawn = rsvg_handle_render_document(handle.get(), _context->cairo.get(), &viewport, &error);
    cairo_surface_flush(_context->surface.get());
    exchangeRedAndBlue(_bitmap);
    if (!drawn) fail(name, error);
}

}  // namespace platform::classic
