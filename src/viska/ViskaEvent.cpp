/*
 * Collects the ids, product name, timestamp and labels of one event, and renders them as JSON.
 * Labels may be added until toDictionary() or toString() is called, and later ones show up in the
 * next call.
 */
#include "viska/ViskaEvent.h"

#include <nlohmann/json.hpp>

#include "kestrix/KestrixLabelKeys.h"
#include "kestrix/Utils.h"

namespace vorlax::viska {

using kestrix::Utils;

ViskaEvent::ViskaEvent(std::string timestamp, std::string prodName, std::string eventId, std::string deviceId,
                       std::string sessionId)
    : _timestamp(std::move(timestamp)),
      _prodName(std::move(prodName)),
      _eventId(std::move(eventId)),
      _deviceId(std::move(deviceId)),
      _sessionId(std::move(sessionId)) {}

void ViskaEvent::addViskaLabel(const std::string& key, const kestrix::OptionalText& value) {
    if (value) {
        // A second value for the same key replaces the first.
        _viskaData[key] = *value;
    } else {
        _viskaData.erase(key);
    }
}

void ViskaEvent::addUserLabels(const kestrix::Labels& labels) {
    Utils::addDictionary(_userLabels, labels);
}

nlohmann::json ViskaEvent::toDictionary() const {
    using Keys = kestrix::KestrixLabelKeys;
    // The JSON library makes an object of a list of pairs that each start with a string. Both
    // label blocks are present even when empty.
    return {{Keys::VISKA_API_VERSION, VISKA_API_VERSION},
            {Keys::VISKA_EVENT_DATA_BLOCK, _viskaData},
            {Keys::VISKA_EVENT_ID, _eventId},
            {Keys::VISKA_DEVICE_ID, _deviceId},
            {Keys::VISKA_USER_LABEL_BLOCK, _userLabels},
            {Keys::VISKA_PRODUCT_NAME, _prodName},
            {Keys::VISKA_SESSION_ID, _sessionId},
            {Keys::VISKA_CLIENT_TIMESTAMP, _timestamp}};
}

std::string ViskaEvent::toString() const {
    return Utils::dictionaryToJSON(toDictionary());
}

// Replacing the whole object clears the labels too. The id stays empty afterwards, as it is set
// only by the constructor.
void ViskaEvent::dispose() {
    *this = ViskaEvent("", "", "", "", "");
}

}  // namespace vorlax::viska
