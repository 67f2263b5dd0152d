#pragma once

#include "platform/core/Object.h"
#include "platform/vector/SymbolTable.h"
#include "stavel/utils/StringFormat.h"

namespace vorlax {
using namespace platform;

/// One symbol library, named after its file.
struct SymbolLoaderDO {
    SymbolLoaderDO(const std::string& path, const classic::SymbolTable& table)
        : name(StringFormat::filename(path)), urlRequest(path), assetsLibrary(&table) {}

    std::vector<std::string> classNames() const { return assetsLibrary->names(); }

    std::string name;
    std::string urlRequest;
    /// The load under way, if there is one.
    Ref<Object> loader;
    /// The application's one table, which every library is loaded into.
    const classic::SymbolTable* assetsLibrary;
};

}  // namespace vorlax
