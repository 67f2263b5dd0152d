#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "kestrix/Types.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedEnv.h"

namespace vorlax::kestrix {

/// Both analytics services on the loopback interface, and the deployment settings that lead to them.
/// Declare it before the application.
class Services {
public:
    /// In order of arrival.
    std::vector<Labels> beacons() const {
        std::vector<Labels> all;
        for (const auto& request : measurement.requests()) all.push_back(request.query);
        return all;
    }

    /// The values of one label, from the beacons that have it.
    std::vector<std::string> beaconValues(const std::string& key) const {
        std::vector<std::string> values;
        for (const Labels& beacon : beacons()) {
            if (beacon.contains(key)) values.push_back(beacon.at(key));
        }
        return values;
    }

    /// The monitoring events. Those of one frame arrive in any order.
    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> all;
        for (const auto& request : ingest.requests())
            all.push_back(nlohmann::json::parse(request.body)["events"][0]);
        return all;
    }

    std::atomic<int> ingestStatus = 200;
    LoopbackServer measurement;
    LoopbackServer ingest{[this](const auto&) { return LoopbackServer::Reply{.status = ingestStatus}; }};

private:
    ScopedEnv _beaconUrl{"VORLAX_BEACON_URL", measurement.url("/p2?")};
    ScopedEnv _ingestUrl{"VORLAX_INGEST_URL", ingest.url("")};
    ScopedEnv _customer{"VORLAX_CUSTOMER_ID", "12345678"};
};

}  // namespace vorlax::kestrix
