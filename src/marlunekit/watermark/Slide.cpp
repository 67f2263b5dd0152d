#include "marlunekit/watermark/Slide.h"

#include <cmath>
#include <sstream>

namespace vorlax {

Slide::Slide(std::string_view xml) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(xml.data(), xml.size())) return;
    auto elements = document->select_nodes("//p");
    elements.sort();
    for (const pugi::xpath_node& element : elements) _segments.push_back(element.node());
    _document = std::move(document);
}

pugi::xml_node Slide::segmentAt(double index) const {
    const bool exists =
        index >= 0 && index < static_cast<double>(_segments.size()) && index == std::floor(index);
    return exists ? _segments[static_cast<std::size_t>(index)] : pugi::xml_node();
}

pugi::xml_node Slide::find(const std::string& attribute, std::string_view value) const {
    for (const pugi::xml_node segment : _segments) {
        const pugi::xml_attribute found = segment.attribute(attribute.c_str());
        if (found && found.value() == value) return segment;
    }
    return {};
}

std::string xmlText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace vorlax
