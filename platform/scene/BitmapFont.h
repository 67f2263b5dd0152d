#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/gpu/Texture.h"
#include "platform/text/Text.h"

namespace platform {

/// Glyphs cut from one texture by a table in the XML form of the ".fnt" format.
class BitmapFont : public Object {
public:
    struct PlacedGlyph {
        Texture* texture;
        Rectangle area;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        Rectangle bounds;
    };

    BitmapFont(const Ref<Texture>& texture, pugi::xml_node table);

    /// Text fields whose font has this name use the bitmap font, until shutdown.
    static void registerAs(const std::string& name, Ref<BitmapFont> font);
    /// None unless one is registered under the name.
    static const BitmapFont* find(const std::string& name);

    /// The size at which the glyphs were drawn, in points. A format with a negative size gets this one.
    double size() const { return _size; }
    /// Places UTF-8 text in a box. Characters without a glyph are left out.
    Layout layOut(std::string_view text, const TextFormat& format, double boxWidth, double boxHeight) const;

private:
    struct Glyph {
        Ref<Texture> texture;
        Point offset;
        double advance = 0;
    };

    /// Lays a line out from the origin, at the font's own size.
    Layout layOutLine(std::u32string_view line) const;
    std::vector<Layout> breakLines(std::u32string_view text, double maxWidth) const;
    Layout layOutAt(double size, std::u32string_view text, const TextFormat& format, Point box) const;

    double _size;
    double _lineHeight;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

}  // namespace platform
