#pragma once

#include <list>
#include <pugixml.hpp>

#include "platform/runtime/Background.h"
#include "stavel/core/Manager.h"
#include "stavel/dataObjects/SymbolLoaderDO.h"

namespace vorlax {

/// The vector symbol libraries, loaded once at start-up. They share one table, so a symbol of any loaded
/// library is found under the name of any other.
class SymbolAssetsManager : public Manager<SymbolAssetsManager> {
public:
    using Manager::Manager;

    /// Each child of `symbolAssets` gives a library's path as `loc`. Only the first call counts.
    static void init(pugi::xml_node symbolAssets, const std::string& baseLoc = "");
    /// Sends "complete" when no library is pending any more, or "error" for one that cannot be read.
    static void load();

    /// A new instance of a symbol. Throws when the library is not loaded or there is no such symbol.
    static classic::Clip getMC(std::string_view library, std::string_view symbol);
    static Bitmap getBitmap(std::string_view library, std::string_view symbol);

private:
    using Libraries = std::list<SymbolLoaderDO>;

    void request(Libraries::iterator library);
    void onLoaded(Libraries::iterator library, Outcome<classic::SymbolTable> symbols);

    classic::SymbolTable _symbols;
    Libraries _pending;
    Libraries _completed;
};

}  // namespace vorlax
