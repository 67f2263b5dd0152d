/*
 * Loads sprite sheets one at a time and serves copies of their frames. A sheet moves from `_queue`
 * to `_current` and then to `_completed`, and only there do frame lookups find it. `_nextStep`
 * holds the delayed call between two loads, and `continueLoading` is the one place that sets it.
 * Each sheet's `users` count decides when `giveBack` frees it, while the kill methods ignore that
 * count. `init` has to come first, as it creates the instance that the other static methods use.
 */
#include "stavel/managers/display/SpritesheetManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace vorlax {
namespace {

constexpr const char* kTag = "[ SpritesheetManager ] ";

// Searches from the back, so the sheet added last wins when two share a name. Gives null when
// there is none.
Ref<SpritesheetLoaderDO> lastNamed(const std::vector<Ref<SpritesheetLoaderDO>>& sheets,
                                   std::string_view name) {
    const auto found =
        std::find_if(sheets.rbegin(), sheets.rend(), [&](auto& sheet) { return sheet->name() == name; });
    return found == sheets.rend() ? nullptr : *found;
}

}  // namespace

// A repeated call drops the queue and frees the loaded sheets whatever their counts, but leaves a
// load under way alone.
void SpritesheetManager::init(const std::vector<pugi::xml_node>& spritesheets, const std::string& baseLoc) {
    create();
    trace(kTag, "init");
    SpritesheetManager& manager = self();
    manager._baseLoc = baseLoc;
    manager._queue.clear();
    for (const Sheet& sheet : std::exchange(manager._completed, {})) sheet->purge();
    addSpritesheets(spritesheets);
}

std::vector<pugi::xml_node> SpritesheetManager::entries(std::string_view names) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<pugi::xml_node> found;
    // For "a, b" the first round takes "a" and stops at 1; the next skips the comma and the space
    // and takes "b" from 3 to the end. An empty text gives an empty list.
    for (std::size_t at = 0; (at = names.find_first_not_of(kSeparators, at)) != std::string_view::npos;) {
        const std::string name(names.substr(at, names.find_first_of(kSeparators, at) - at));
        at += name.size();
        found.push_back(self()._catalogue.find_child_by_attribute("spritesheet", "name", name.c_str()));
        if (!found.back())
            throw std::out_of_range(concat("The root configuration lists no sprite sheet '", name, "'"));
    }
    return found;
}

void SpritesheetManager::addSpritesheets(const std::vector<pugi::xml_node>& spritesheets) {
    for (const pugi::xml_node entry : spritesheets) {
        const std::string_view name = entry.attribute("name").value();
        const Sheet loaded = lastNamed(self()._completed, name);
        if (loaded) trace(kTag, "Spritesheet ", name, " already loaded");
        // Nothing gives this use back, so the sheet outlasts the leases that share it.
        ++(loaded ? loaded : self().enqueue(entry))->users;
    }
}

SpritesheetManager::Sheet SpritesheetManager::enqueue(pugi::xml_node entry) {
    const auto path = [&](const char* file) { return _baseLoc + entry.child(file).attribute("loc").value(); };
    return _queue.emplace_back(
        make<SpritesheetLoaderDO>(entry.attribute("name").value(), path("img"), path("json")));
}

SpritesheetManager::Sheet SpritesheetManager::borrow(pugi::xml_node entry) {
    const std::string_view name = entry.attribute("name").value();
    Sheet sheet = lastNamed(_completed, name);
    // A sheet already on its way is shared, so two leases for one name cause one load and a count
    // of 2.
    if (!sheet) sheet = _current && _current->name() == name ? _current : lastNamed(_queue, name);
    if (!sheet) sheet = enqueue(entry);
    ++sheet->users;
    return sheet;
}

// The reference must not be to an element of `_queue` or `_completed` or to `_current` itself,
// since these are changed while it is still in use.
void SpritesheetManager::giveBack(const Sheet& sheet) {
    if (--sheet->users > 0) return;
    trace(kTag, "killSpritesheet - ", sheet->name());
    sheet->purge();
    std::erase(_queue, sheet);
    std::erase(_completed, sheet);
    // A purged sheet calls nobody back, so the chain would stop here unless it is started again.
    if (sheet == _current) {
        _current = nullptr;
        continueLoading();
    }
}

void SpritesheetManager::load(double asynchronousDelay) {
    trace(kTag, "load");
    SpritesheetManager& manager = self();
    // The new pause also applies to a chain that is already running, from its next delayed call
    // on.
    manager._pause = asynchronousDelay;
    if (manager._queue.empty() && !manager._current) return manager.dispatchEventWith(Event::COMPLETE);
    manager.continueLoading();
}

void SpritesheetManager::continueLoading() {
    // Does nothing while a step is waiting or a sheet is loading, so callers need not check. A
    // lease that ends together with the manager gives its sheets back too, and a disposed manager
    // must not start a new step for that.
    if (!_current && !_nextStep && !isDisposed())
        _nextStep = delayedCall(_pause, this, [this] { loadNext(); });
}

void SpritesheetManager::loadNext() {
    _nextStep = nullptr;
    // What was queued has been given back in the meantime.
    if (_queue.empty()) return dispatchEventWith(Event::COMPLETE);
    // The sheet queued last loads first: a, b, c load as c, b, a.
    _current = _queue.back();
    _queue.pop_back();
    _current->load([this] { onSheetLoaded(); }, [this](const std::string& reason) { onSheetFailed(reason); });
}

void SpritesheetManager::onSheetLoaded() {
    trace(kTag, "onImgLoadComplete");
    trace(kTag, "onJsonLoadComplete");
    // The sheet is in `_completed` before its listeners hear of it, so they can use its frames at
    // once. The local reference keeps it alive if one of them gives it back.
    const Sheet sheet = _completed.emplace_back(std::exchange(_current, nullptr));
    // Comes before the events so that `_nextStep` tells below whether more will follow. With three
    // sheets queued, the manager's own "complete" is sent after the third.
    if (!_queue.empty()) continueLoading();
    sheet->dispatchEventWith(Event::COMPLETE);
    // Those who heard of the sheet may have asked for more.
    if (!_nextStep) dispatchEventWith(Event::COMPLETE);
}

void SpritesheetManager::onSheetFailed(const std::string& reason) {
    logError(kTag, reason);
    // The chain ends here, except that a lease must not wait for ever on account of somebody else's sheet.
    std::exchange(_current, nullptr)->dispatchEventWith(Event::ERROR);
    // A lease listens for "complete" on its sheets. Queued sheets without a listener stay in the
    // queue until the chain is started again.
    const auto isAwaited = [](const Sheet& sheet) { return sheet->hasEventListener(Event::COMPLETE); };
    if (std::ranges::any_of(_queue, isAwaited)) continueLoading();
    dispatchEventWith(Event::ERROR);
}

// A sheet that is queued or still loading counts as missing here.
SpritesheetManager::Sheet SpritesheetManager::completedSheet(std::string_view name) const {
    Sheet sheet = lastNamed(_completed, name);
    if (!sheet)
        throw std::out_of_range(concat("A spritesheet object with the name '", name, "' does not exist"));
    return sheet;
}

SpritesheetObjectDO SpritesheetManager::getObjectByName(std::string_view spritesheetName,
                                                        std::string_view name, bool powTwo, bool transparent,
                                                        bool cache, bool generateMipMaps) {
    trace(kTag, "getObjectByName - ", spritesheetName, " - ", name);
    return self()
        .completedSheet(spritesheetName)
        ->getObject(name, powTwo, transparent, cache, generateMipMaps);
}

SpritesheetObjectDO SpritesheetManager::getRandomObject(std::string_view spritesheetName, bool powTwo,
                                                        bool transparent, bool cache, bool generateMipMaps) {
    trace(kTag, "getRandomObject - ", spritesheetName, " - random");
    const Sheet sheet = self().completedSheet(spritesheetName);
    return sheet->getObject(SpritesheetLoaderDO::kRandomFrame, powTwo, transparent, cache, generateMipMaps);
}

bool SpritesheetManager::isLoaded(std::string_view spritesheetName) {
    return static_cast<bool>(lastNamed(self()._completed, spritesheetName));
}

// Frees the sheet even if its `users` count is above zero, and throws when it is not loaded. The
// local reference keeps it alive while it is erased.
void SpritesheetManager::killSpritesheet(std::string_view spritesheetName) {
    trace(kTag, "killSpritesheet - ", spritesheetName);
    const Sheet sheet = self().completedSheet(spritesheetName);
    sheet->purge();
    std::erase(self()._completed, sheet);
}

// Returns how many loaded sheets were freed. The queue and a load under way are not touched.
int SpritesheetManager::killAll() {
    trace(kTag, "killAll");
    const std::vector<Sheet> sheets = std::exchange(self()._completed, {});
    for (const Sheet& sheet : sheets) sheet->purge();
    return static_cast<int>(sheets.size());
}

}  // namespace vorlax
