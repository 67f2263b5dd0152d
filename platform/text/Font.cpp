#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kPixel = 64;
constexpr std::size_t kMaxMaskBytes = 4 << 20;

}  // namespace

struct Font::Handles {
    Handles() { FT_Init_FreeType(&library); }
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    double toEms(double units) const { return units / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

Font::Font(const std::string& path) : _handles(std::make_unique<Handles>()) {
    if (FT_New_Face(_handles->library, path.c_str(), 0, &_handles->face) != 0 ||
        !FT_IS_SCALABLE(_handles->face)) {
        throw std::runtime_error(path + ": cannot be read as a font");
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _handles->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

double Font::ascent() const {
    return _handles->toEms(_handles->face->ascender);
}

double Font::lineHeight() const {
    return _handles->toEms(_handles->face->ascender - _handles->face->descender);
}

std::vector<Glyph> Font::shape(std::string_view paragraph) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), paragraph.data(), static_cast<int>(paragraph.size()), 0, -1);
    // Named, because HarfBuzz would otherwise take the language from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .advance = _handles->toEms(places[i].x_advance),
                     .offset = {_handles->toEms(places[i].x_offset), -_handles->toEms(places[i].y_offset)},
                     .character = paragraph[infos[i].cluster]};
    }
    return glyphs;
}

const GlyphMask& Font::mask(std::uint32_t glyph, double size, int subpixel) {
    const int size64ths = toInt32(size * kPixel);
    const std::tuple key(glyph, size64ths, subpixel);
    if (const auto known = _masks.find(key); known != _masks.end()) return known->second;

    if (_maskBytes > kMaxMaskBytes) {
        _masks.clear();
        _maskBytes = 0;
    }
    const GlyphMask& mask = _masks[key] = rasterise(glyph, size64ths, subpixel);
    _maskBytes += sizeof mask + mask.coverage.size();
    return mask;
}

GlyphMask Font::rasterise(std::uint32_t glyph, int size64ths, int subpixel) {
    FT_Face face = _handles->face;
    FT_Vector shift{subpixel * kPixel / kSubpixels, 0};
    FT_Set_Transform(face, nullptr, &shift);
    if (FT_Set_Char_Size(face, 0, size64ths, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    GlyphMask mask{face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(drawn.width),
                   static_cast<int>(drawn.rows)};
    for (std::ptrdiff_t y = 0; y < mask.height; ++y) {
        const unsigned char* row = drawn.buffer + y * drawn.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

}  // namespace platform
