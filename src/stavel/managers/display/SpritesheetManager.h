#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "stavel/core/Manager.h"
#include "stavel/dataObjects/SpritesheetObjectDO.h"

namespace vorlax {

/// The sprite sheets: queued by name, loaded one after another, looked up frame by frame.
///
/// Screens and games hold their sheets through a `SheetLease` and look frames up with `sheetTexture`.
class SpritesheetManager : public Manager<SpritesheetManager> {
public:
    using Manager::Manager;

    static void init(const std::vector<pugi::xml_node>& spritesheets = {}, const std::string& baseLoc = "");
    static void addSpritesheets(const std::vector<pugi::xml_node>& spritesheets);
    /// Sends "complete" once nothing is queued or loading; at once if that is so already.
    static void load(double asynchronousDelay = 0);

    static SpritesheetObjectDO getObjectByName(std::string_view spritesheetName, std::string_view name,
                                               bool powTwo = false, bool transparent = true,
                                               bool cache = true, bool generateMipMaps = true);
    static SpritesheetObjectDO getRandomObject(std::string_view spritesheetName, bool powTwo = false,
                                               bool transparent = true, bool cache = true,
                                               bool generateMipMaps = true);

    static bool isLoaded(std::string_view spritesheetName);
    static void killSpritesheet(std::string_view spritesheetName);
    static int killAll();
};

}  // namespace vorlax
