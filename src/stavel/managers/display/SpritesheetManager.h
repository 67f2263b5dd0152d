#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "stavel/core/Manager.h"
#include "stavel/dataObjects/SpritesheetLoaderDO.h"

namespace vorlax {

/// The sprite sheets: queued by name, loaded one after another, looked up frame by frame.
///
/// Screens and games hold their sheets through a `SheetLease` and look frames up with `sheetTexture`.
class SpritesheetManager : public Manager<SpritesheetManager> {
public:
    using Manager::Manager;

    static void init(const std::vector<pugi::xml_node>& spritesheets = {}, const std::string& baseLoc = "");
    /// Names the `spritesheets` element of the root configuration, which has to outlive the manager.
    static void setCatalogue(pugi::xml_node spritesheets) { self()._catalogue = spritesheets; }
    /// The catalogue's entries for comma-separated names. Throws when it lacks one.
    static std::vector<pugi::xml_node> entries(std::string_view names);

    static void addSpritesheets(const std::vector<pugi::xml_node>& spritesheets);
    /// Sends "complete" once nothing is queued or loading; at once if that is so already. A sheet that
    /// cannot be read gives one line on stderr and "error" instead.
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

private:
    friend class SheetLease;
    using Sheet = Ref<SpritesheetLoaderDO>;

    /// The entry's sheet, whether loaded, loading or queued; it is queued if it is none of these.
    Sheet borrow(pugi::xml_node entry);
    /// Frees a sheet that nobody needs any more, however far it has come.
    void giveBack(const Sheet& sheet);

    Sheet enqueue(pugi::xml_node entry);
    void continueLoading();
    void loadNext();
    void onSheetLoaded();
    void onSheetFailed(const std::string& reason);
    Sheet completedSheet(std::string_view name) const;

    pugi::xml_node _catalogue;
    std::string _baseLoc;
    double _pause = 0;
    std::vector<Sheet> _queue;
    /// There is one chain: either its next step is waiting or a sheet is loading.
    Ref<Object> _nextStep;
    Sheet _current;
    std::vector<Sheet> _completed;
};

}  // namespace vorlax
