#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vorlax {

/// A parsed timeline. Copies share the document, and keep its elements valid.
class Slide {
public:
    /// No timeline.
    Slide() = default;
    /// Also no timeline, if the text is not XML.
    explicit Slide(std::string_view xml);

    explicit operator bool() const { return _document != nullptr; }

    /// The `p` elements, at any depth and in document order.
    const std::vector<pugi::xml_node>& segments() const { return _segments; }
    /// None for a number that is not an index.
    pugi::xml_node segmentAt(double index) const;
    /// The first segment whose attribute has exactly that text, or none.
    pugi::xml_node find(const std::string& attribute, std::string_view value) const;

private:
    std::shared_ptr<const pugi::xml_document> _document;
    std::vector<pugi::xml_node> _segments;
};

/// An element written out on one line.
std::string xmlText(pugi::xml_node element);

}  // namespace vorlax
