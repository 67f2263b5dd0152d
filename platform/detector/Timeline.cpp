/*
 * Turns a timeline's XML into segments, with the texts of their begin and end converted to
 * seconds. A missing time attribute reads as an empty text and becomes NaN, which stays in the
 * segment for the user of the list to handle.
 */
#include "platform/detector/Timeline.h"

#include <cmath>
#include <pugixml.hpp>

#include "platform/core/Numbers.h"

namespace mark {
namespace {

// The first other attribute in the element's order wins; an element with nothing but times gets an
// empty type.
std::string typeOf(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "begin" && name != "end") return std::string(name);
    }
    return {};
}

}  // namespace

std::optional<std::vector<Segment>> parseTimeline(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;

    auto elements = document.select_nodes("//p");
    // An XPath result has no promised order until it is sorted, and a segment's index is later
    // sent out in its payload.
    elements.sort();
    std::vector<Segment> segments;
    for (const pugi::xpath_node& found : elements) {
        const pugi::xml_node p = found.node();
        segments.push_back(
            {typeOf(p), parseTime(p.attribute("begin").value()), parseTime(p.attribute("end").value())});
    }
    return segments;
}

double parseTime(std::string_view text) {
    using platform::toNumber;
    const auto fields = split(text, ":");
    if (fields.size() < 3) return NAN;
    // Padded on the right, as decimals are: "00:01:30:5" has 500 milliseconds and gives 90.5, and
    // a missing field counts as 000.
    std::string milliseconds(fields.size() > 3 ? fields[3] : "");
    if (milliseconds.size() < 3) milliseconds.resize(3, '0');
    return toNumber(fields[0]) * 3600 + toNumber(fields[1]) * 60 + toNumber(fields[2]) +
           toNumber(milliseconds) / 1000;
}

// The parts point into the caller's text and live no longer than it does. The separator must not
// be empty, or the loop would never move on.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

}  // namespace mark
