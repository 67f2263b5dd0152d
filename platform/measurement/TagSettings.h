#pragma once

#include <string>

namespace platform::measurement {

enum class TransmissionMode {
    /// The tag sends as it sees fit.
    Default,
    /// The tag keeps the beacons in its offline cache.
    Never,
};

/// How the application tag behaves. A change holds from the next beacon on.
struct TagSettings {
    std::string appName;
    std::string customerId;
    std::string pixelUrl;
    /// Signs each beacon, and is itself never sent, stored or logged.
    std::string publisherSecret;
    /// Whether an application that is in use but has nothing to report says so now and then.
    bool keepAlive = false;
    /// Turns an http `pixelUrl` into an https one.
    bool secure = false;
    /// Whether the tag keeps failed sends to itself, instead of writing a diagnostic line for each.
    bool errorHandling = false;

    /// For new beacons, and for cached ones.
    TransmissionMode live = TransmissionMode::Default;
    TransmissionMode offline = TransmissionMode::Default;

    /// The cache is flushed this often. A flush sends so many batches of so many beacons at most.
    int flushingIntervalSeconds = 30;
    int maxFlushesInARow = 10;
    int maxBatchSize = 20;
    /// Beyond this many, the oldest beacon goes.
    int maxMeasurements = 500;
    int measurementExpiryDays = 30;
    /// The pause after a failure. A new beacon cuts it short.
    int minutesToRetry = 2;
};

}  // namespace platform::measurement
