/*
 * Reads numbers, texts and lists out of pugixml nodes, with missing attributes giving defaults
 * instead of errors.
 */
#include "utils/Xml.h"

#include "platform/core/Numbers.h"

namespace vorlax {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

int toInt(std::string_view text) {
    return platform::toInt32(platform::toNumber(text));
}

int intAttribute(pugi::xml_node element, const char* name) {
    // A missing attribute is a null handle whose value() is the empty text, so no check is needed.
    return toInt(element.attribute(name).value());
}

double numberAttribute(pugi::xml_node element, const char* name) {
    return platform::toNumber(element.attribute(name).value());
}

std::string textAttribute(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        // Text inside nested elements is left out; pieces parted by a comment or a child are
        // joined.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    // For blanks only, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

std::vector<std::string> splitList(std::string_view list) {
    // Each comma opens a further entry, so "a, b c,," gives "a", "bc" and two empty ones.
    std::vector<std::string> entries(1);
    for (const char letter : list) {
        if (letter == ',') {
            entries.emplace_back();
        } else if (kWhiteSpace.find(letter) == kWhiteSpace.npos) {
            entries.back() += letter;
        }
    }
    return entries;
}

}  // namespace vorlax
