/*
 * Ties the life of sprite sheets to an owner and makes textures from their frames. A lease borrows
 * its sheets from `SpritesheetManager`, listens on each of them and reports once when they are
 * loaded or when one fails. Disposal gives each borrowed sheet back, so the manager's user counts
 * stay in step.
 */
#include "stavel/managers/display/Sheets.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "stavel/managers/display/SpritesheetManager.h"

namespace vorlax {

Ref<Texture> sheetTexture(std::string_view sheet, std::string_view frame) {
    return SpritesheetManager::getObjectByName(sheet, frame).texture();
}

Ref<Image> sheetImage(std::string_view sheet, std::string_view frame) {
    return make<Image>(sheetTexture(sheet, frame));
}

Ref<SheetLease> SheetLease::load(std::string_view names, Owner owner, std::function<void()> onLoaded,
                                 double pauseSeconds, std::function<void()> onFailed) {
    Ref<SheetLease> lease = make<SheetLease>();
    lease->_onLoaded = std::move(onLoaded);
    lease->_onFailed = std::move(onFailed);
    lease->_self = lease;
    lease->endWith(SpritesheetManager::eventDispatcher());
    lease->endWith(*owner);
    // A lease that is disposed by now must not borrow, as no later disposal would give the sheets
    // back.
    if (!lease->isDisposed()) lease->borrowSheets(names, pauseSeconds);
    return lease;
}

bool SheetLease::isLoaded() const {
    return !isDisposed() && std::ranges::all_of(_sheets, [](const auto& sheet) { return sheet->isLoaded(); });
}

void SheetLease::borrowSheets(std::string_view names, double pauseSeconds) {
    std::vector<pugi::xml_node> entries;
    try {
        // The names are looked up before anything is borrowed, so an unknown one leaves no sheet
        // queued.
        entries = SpritesheetManager::entries(names);
    } catch (const std::out_of_range& unknown) {
        logError("[ SheetLease ] ", unknown.what());
        return onSheetFailed();
    }
    for (const pugi::xml_node entry : entries) {
        const auto& sheet = _sheets.emplace_back(SpritesheetManager::getInstance()->borrow(entry));
        sheet->addEventListener(Event::COMPLETE, this, &SheetLease::onSheetLoaded);
        sheet->addEventListener(Event::ERROR, this, &SheetLease::onSheetFailed);
    }
    // An empty list of names also counts as loaded and succeeds at once.
    if (isLoaded()) return onSheetLoaded();
    SpritesheetManager::load(pauseSeconds);
}

void SheetLease::onSheetLoaded() {
    // Runs for each sheet that arrives: with three missing, the first two calls find `isLoaded`
    // false. The exchange empties the callback before it runs, so it cannot run twice.
    if (isLoaded() && _onLoaded) std::exchange(_onLoaded, nullptr)();
}

void SheetLease::onSheetFailed() {
    // The sheets go back before the callback runs, so it can ask for them afresh.
    dispose();
    if (_onFailed) _onFailed();
}

void SheetLease::onDispose() {
    for (const auto& sheet : std::exchange(_sheets, {})) SpritesheetManager::getInstance()->giveBack(sheet);
    // This may drop the last reference to the lease, so it comes last.
    _self = nullptr;
}

}  // namespace vorlax
