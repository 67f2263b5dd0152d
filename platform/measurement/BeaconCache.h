#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/Object.h"
#include "platform/measurement/TagSettings.h"

namespace platform::measurement {

struct Beacon {
    std::string query;
    /// When it was made, in milliseconds since the epoch.
    std::int64_t madeAt = 0;
    /// It may go out as a new beacon, not having been held back or caught in a failure.
    bool isLive = false;
    /// Tells the beacons of one cache apart.
    std::uint64_t serial = 0;
};

/// The beacons that have not been delivered, oldest first, bounded in number, bytes and age. It starts with
/// what the run before left in the storage folder.
class BeaconCache {
public:
    static constexpr std::string_view kFileName = "beacons";
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    explicit BeaconCache(const TagSettings& settings);

    const std::deque<Beacon>& beacons() const { return _beacons; }
    void add(Beacon beacon);
    void remove(std::uint64_t serial);
    /// No beacon that is here now counts as live any more.
    void holdAll();
    void dropExpired();

    // These leave the disk alone when it holds the right thing already.

    void saveInBackground();
    /// For the exit, once work in the background has ended.
    void save();

private:
    void load();
    void dropOldest();
    /// Gives the file's text, and notes it as saved.
    std::string takeSnapshot();
    bool needsSaving() const;

    const TagSettings& _settings;
    const std::string _path;
    std::deque<Beacon> _beacons;
    std::size_t _bytes = 0;
    std::uint64_t _lastSerial = 0;
    bool _hasChanged = false;
    bool _isFileEmpty = true;
    bool _isSaving = false;
    Object _lifetime;
};

}  // namespace platform::measurement
