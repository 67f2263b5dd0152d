#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vorlax {

/// A text read as a number and truncated; 0 when it is no number.
int toInt(std::string_view text);
/// The same for an attribute; 0 when it is missing.
int intAttribute(pugi::xml_node element, const char* name);
/// 0 when the attribute is missing, NaN when it is no number.
double numberAttribute(pugi::xml_node element, const char* name);
/// Empty when the attribute is missing.
std::string textAttribute(pugi::xml_node element, const char* name);
/// The element's text content, without the white space around it.
std::string textOf(pugi::xml_node element);
/// The child elements, whatever their names.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent);
/// The entries of a comma-separated list, without blanks. The empty text is one empty entry.
std::vector<std::string> splitList(std::string_view list);

}  // namespace vorlax
