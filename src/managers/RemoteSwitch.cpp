/*
 * Asks a server for a flag and settles it from the answer, or from the stored value when the
 * request fails or 4 s pass. `load` runs the timer and the request side by side, and whichever
 * ends first goes through `settle`, which stores the flag and tells the manager.
 */
#include "managers/RemoteSwitch.h"

#include "G.h"
#include "dataObjects/StoredForm.h"
#include "managers/StoredRecords.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr double kTimeoutSeconds = 4;

}  // namespace

void RemoteSwitch::load(EventDispatcher& manager) {
    _manager = &manager;
    endWith(manager);
    // Set before the request starts, so that even an immediate answer finds a timer to call off.
    delayedCall(kTimeoutSeconds, this, [this] { fallBack(); });
    _file = make<XMLManager>(concat(G::qelXMLURL(), _name, ".xml", G::qelXMLAPIKey()));
    _file->once(Event::COMPLETE, this, [this] { onAnswer(); });
    _file->onFailure(this, [this] { fallBack(); });
    _file->load();
}

void RemoteSwitch::onAnswer() {
    settle(intAttribute(_file->xml().child(_name), "kill") != 0);
}

void RemoteSwitch::fallBack() {
    trace("[ RemoteSwitch ] No usable ", _name, ".xml; the stored value stands");
    const Json& stored = Store::kept(_storeKey);
    const std::optional<int> value =
        readOrReported(stored.is_boolean() ? std::optional(int{stored.get<bool>()}) : storedAs<int>(stored),
                       stored, _storeKey);
    // With nothing usable in the store the switch counts as off.
    settle(value.value_or(0) != 0);
}

void RemoteSwitch::settle(bool isSet) {
    // Whichever of the answer and the time-out came first disarms the other.
    endDependents();
    _isSet = isSet;
    Store::data()[_storeKey] = isSet ? 1 : 0;
    _manager->dispatchEventWith(Event::COMPLETE);
}

}  // namespace vorlax
