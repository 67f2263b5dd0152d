#pragma once

#include <map>

#include "platform/vector/Clip.h"

namespace platform::classic {

/// Vector symbols by name.
class SymbolTable {
public:
    /// Reads a library file as the packer writes it. Throws, naming `fileName`, when it is malformed.
    static SymbolTable parse(std::string_view library, const std::string& fileName);

    /// Takes in the other table's symbols, except where a name is taken.
    void merge(SymbolTable other) { _symbols.merge(other._symbols); }

    std::vector<std::string> names() const;
    /// Throws when no symbol has the name.
    Clip instantiate(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> _symbols;
};

}  // namespace platform::classic
