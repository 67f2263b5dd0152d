/*
 * Turns an XML symbol library into a table of named vector symbols and makes clips from them.
 * `parse` fills a table of its own and returns it only when the whole library has been read, so a
 * throw leaves no half-filled one. `instantiate` hands the stored symbol to a new `Clip`.
 */
#include "platform/vector/SymbolTable.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/vector/Symbol.h"

namespace platform::classic {

SymbolTable SymbolTable::parse(std::string_view library, const std::string& fileName) {
    const pugi::xml_document document = parseXml(library, fileName);
    if (!document.child("symbols")) throw std::runtime_error(fileName + ": not a symbol library");
    SymbolTable table;
    for (const pugi::xml_node entry : document.child("symbols").children("symbol")) {
        const std::string name = entry.attribute("name").value();
        // A name that comes twice in one library keeps its last symbol, whereas `merge` keeps the
        // one already there.
        table._symbols[name] = std::make_shared<Symbol>(entry.first_child(), concat(name, " of ", fileName));
    }
    return table;
}

std::vector<std::string> SymbolTable::names() const {
    std::vector<std::string> names;
    names.reserve(_symbols.size());
    for (const auto& [name, symbol] : _symbols) names.push_back(name);
    return names;
}

Clip SymbolTable::instantiate(std::string_view name) const {
    const auto found = _symbols.find(name);
    if (found == _symbols.end()) throw std::out_of_range(concat("No symbol is named '", name, "'"));
    return Clip(found->second);
}

}  // namespace platform::classic
