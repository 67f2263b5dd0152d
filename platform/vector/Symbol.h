#pragma once

#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform::classic {

/// The art that all instances of a symbol share; it never changes.
///
/// It is an SVG document whose root's width and height are its bounds. Each top-level `<g class="frame">` is
/// a frame; without any, the root is the only one. The drawn elements of a frame are its children, and
/// `data-name` names one.
class Symbol {
public:
    struct Child {
        std::string name;
        Rectangle area;
    };

    Symbol(pugi::xml_node svg, std::string name);

    const std::string& name() const { return _name; }
    const Rectangle& bounds() const { return _bounds; }
    int frameCount() const { return static_cast<int>(_frames.size()); }
    /// Frames count from 0 here.
    const std::vector<Child>& children(int frame) const { return _frames[frame]; }

    /// A document that shows one frame, without the children of those indices.
    std::string svg(int frame, const std::set<int>& hidden) const;

private:
    std::string _name;
    pugi::xml_document _document;
    Rectangle _bounds;
    std::vector<std::vector<Child>> _frames;
};

/// Throws, naming `fileName`, when the text is not well-formed.
pugi::xml_document parseXml(std::string_view text, const std::string& fileName);

}  // namespace platform::classic
