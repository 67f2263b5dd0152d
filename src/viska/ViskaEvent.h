#pragma once

#include <nlohmann/json_fwd.hpp>

#include "kestrix/Types.h"

namespace vorlax::viska {

/// One event for the real-user-monitoring service.
class ViskaEvent {
public:
    static constexpr const char* VISKA_API_VERSION = "1.0.0";

    ViskaEvent(std::string timestamp, std::string prodName, std::string eventId, std::string deviceId,
               std::string sessionId);

    const std::string& eventId() const { return _eventId; }
    /// Sets an entry of the data block; without a value, the entry is absent.
    void addViskaLabel(const std::string& key, const kestrix::OptionalText& value);
    void addUserLabels(const kestrix::Labels& labels);

    /// The form on the wire, as a map and as JSON.
    nlohmann::json toDictionary() const;
    std::string toString() const;
    /// Empties the event.
    void dispose();

private:
    std::string _timestamp;
    std::string _prodName;
    std::string _eventId;
    std::string _deviceId;
    std::string _sessionId;
    kestrix::Labels _viskaData;
    kestrix::Labels _userLabels;
};

}  // namespace vorlax::viska
