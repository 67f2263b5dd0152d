/*
 * Loads an XML file, checks it and reports the outcome on the manager that asked for it. Success
 * and failure both end in `finish`, which sends one event.
 */
#include "managers/ContentFile.h"

#include "G.h"
#include "managers/SettingsManager.h"
#include "platform/core/Log.h"
#include "utils/Xml.h"

namespace vorlax {

void ContentFile::loadFor(EventDispatcher& manager, std::vector<const char*> required, Handler use) {
    _self = this;
    endWith(manager);
    onFailure(this, [this, &manager] {
        logError(failure());
        finish(manager, Event::ERROR);
    });
    once(Event::COMPLETE, this, [this, &manager, required = std::move(required), use = std::move(use)] {
        for (const char* name : required) {
            if (xml().child(name)) continue;
            logError(describe(concat("No <", name, "> element")));
            return finish(manager, Event::ERROR);
        }
        use(xml());
        finish(manager, Event::COMPLETE);
    });
    load();
}

void ContentFile::loadListed(const char* name, EventDispatcher& manager, Handler use) {
    const std::string loc = textAttribute(SettingsManager::xml().child(name), "loc");
    // The reference made here ends with the statement; `_self` then carries the file through
    // loading.
    make<ContentFile>(G::baseURL + loc)->loadFor(manager, {name}, std::move(use));
}

void ContentFile::finish(EventDispatcher& manager, std::string_view event) {
    removeAllEventListeners();
    // This may release the last reference to the object, so from here on only the parameters are
    // used.
    _self = nullptr;
    manager.dispatchEventWith(event);
}

void ContentFile::onDispose() {
    _self = nullptr;
    XMLManager::onDispose();
}

}  // namespace vorlax
