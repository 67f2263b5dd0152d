/*
 * Reads the root configuration file and keeps a small local store of toggles and strings beside
 * it. `init` fixes the file's location; `load` reads the file and hands its root to
 * `seedSettingsData`, which fills the store unless usable values are already there. Both kinds of
 * value are kept as text in two buckets under one entry, so the getters share `valueIn` and the
 * setters share `putIn`.
 */
#include "managers/SettingsManager.h"

#include "G.h"
#include "dataObjects/StoredForm.h"
#include "platform/runtime/LocalStore.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr const char* kEntry = "settings";
constexpr const char* kToggles = "toggle";
constexpr const char* kStrings = "string";

LocalStore& settingsData() {
    return LocalStore::getLocal("settingsData");
}

void seedSettingsData(pugi::xml_node root) {
    Json& buckets = settingsData().data[kEntry];
    // Both buckets must be objects for the stored values to stand; if either is not, both are
    // built anew from the file.
    if (storedEntry(buckets, kToggles).is_object() && storedEntry(buckets, kStrings).is_object()) return;
    // Null means that nothing was stored yet, which is no damage.
    if (!buckets.is_null()) settingsData().reportDamaged(kEntry);
    buckets = {{kToggles, Json::object()}, {kStrings, Json::object()}};
    for (const pugi::xml_node entry : elementsOf(root.child("sharedObjects"))) {
        const std::string type = textAttribute(entry, "type");
        // An element of any other type is skipped, and of two with the same type and name the
        // later stays.
        if (buckets.contains(type)) buckets[type][entry.name()] = textOf(entry);
    }
    settingsData().flush();
}

std::string valueIn(const char* bucket, const std::string& name) {
    const Json& value = storedEntry(storedEntry(storedEntry(settingsData().data, kEntry), bucket), name);
    const std::optional<std::string> text = storedAs<std::string>(value);
    // A name that was never stored reads as "" without a report; only a value that cannot be read
    // as text is reported.
    if (!text && !value.is_null()) settingsData().reportDamaged(kEntry);
    return text.value_or("");
}

void putIn(const char* bucket, const std::string& name, const std::string& value) {
    settingsData().data[kEntry][bucket][name] = value;
    settingsData().flush();
}

}  // namespace

void SettingsManager::init(const std::string& loc) {
    G::tf += "\n Loc - " + loc;
    if (create()) self()._file = make<ContentFile>(loc);
}

void SettingsManager::load() {
    // Without these a later step would fail on the wrong file, or rebuild the catalogue without its scores.
    self()._file->loadFor(self(),
                          {"worlds", "final", "games", "episodes", "bugs", "powerups", "hints", "vorlaxis",
                           "symbolAssets", "settings", "spritesheets"},
                          seedSettingsData);
}

pugi::xml_node SettingsManager::xml() {
    return getInstance() ? self()._file->xml() : pugi::xml_node();
}

bool SettingsManager::getToggle(const std::string& name) {
    // Only the exact text "1" is true, so an absent toggle is false.
    return valueIn(kToggles, name) == "1";
}

void SettingsManager::setToggle(const std::string& name, bool value) {
    putIn(kToggles, name, value ? "1" : "0");
}

std::string SettingsManager::getString(const std::string& name) {
    return valueIn(kStrings, name);
}

void SettingsManager::setString(const std::string& name, const std::string& value) {
    putIn(kStrings, name, value);
}

}  // namespace vorlax
