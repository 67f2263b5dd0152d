/*
 * Keeps undelivered beacons in a queue and mirrors them to a text file, one line per beacon with
 * its time and then its query. New beacons join at the back and the limits take from the front, so
 * the front is the oldest. `_hasChanged` and `_isFileEmpty` together decide whether a save has to
 * touch the disk: add() and remove() set the first, and takeSnapshot() brings both in line with
 * the text it gives.
 */
#include "platform/measurement/BeaconCache.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"

namespace platform::measurement {
namespace {

constexpr double kMsPerDay = 24 * 60 * 60 * 1000;

/// What is read back ends up in a URL, and the file may have been damaged.
bool isQuery(std::string_view text) {
    constexpr std::string_view kAllowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%=&";
    return text.find('=') != text.npos && text.find_first_not_of(kAllowed) == text.npos;
}

void report(std::string_view error) {
    logError("[ BeaconCache ] ", error);
}

}  // namespace

BeaconCache::BeaconCache(const TagSettings& settings) : _settings(settings), _path(storagePath(kFileName)) {
    try {
        if (pathExists(_path)) load();
    } catch (const std::exception& error) {
        report(error.what());
    }
}

void BeaconCache::load() {
    std::istringstream file(readFile(_path));
    for (std::string line; std::getline(file, line);) {
        _isFileEmpty = false;
        Beacon beacon;
        // Extraction stops at white space, which isQuery() does not allow, so a line splits into
        // exactly these two parts. A loaded beacon keeps `isLive` false and so counts as held
        // back.
        if (std::istringstream(line) >> beacon.madeAt >> beacon.query && isQuery(beacon.query))
            add(std::move(beacon));
    }
    // add() has just set this, although what it added came from the file; without the reset, each
    // start with stored beacons would rewrite them.
    _hasChanged = false;
}

// A `maxMeasurements` of 0 still leaves room for the newest beacon, but a single query above
// `kMaxBytes` is dropped itself.
void BeaconCache::add(Beacon beacon) {
    beacon.serial = ++_lastSerial;
    _bytes += beacon.query.size();
    _beacons.push_back(std::move(beacon));
    _hasChanged = true;
    while (_bytes > kMaxBytes || std::ssize(_beacons) > std::max(1, _settings.maxMeasurements)) dropOldest();
}

void BeaconCache::remove(std::uint64_t serial) {
    const auto beacon = std::ranges::find(_beacons, serial, &Beacon::serial);
    // A limit may have pushed the beacon out while its request was under way.
    if (beacon == _beacons.end()) return;
    _bytes -= beacon->query.size();
    _beacons.erase(beacon);
    _hasChanged = true;
}

void BeaconCache::dropOldest() {
    remove(_beacons.front().serial);
}

void BeaconCache::holdAll() {
    for (Beacon& beacon : _beacons) beacon.isLive = false;
}

void BeaconCache::dropExpired() {
    // With 30 days the limit lies 2,592,000,000 ms back. The scan ends at the first beacon that is
    // young enough, so it relies on the order by age.
    const double limit = Clock::epochMs() - _settings.measurementExpiryDays * kMsPerDay;
    while (!_beacons.empty() && static_cast<double>(_beacons.front().madeAt) < limit) dropOldest();
}

bool BeaconCache::needsSaving() const {
    // A beacon that came and went between two saves leaves both the cache and the file empty, and
    // needs no write.
    return _hasChanged && !(_beacons.empty() && _isFileEmpty);
}

std::string BeaconCache::takeSnapshot() {
    _hasChanged = false;
    _isFileEmpty = _beacons.empty();
    std::string text;
    for (const Beacon& beacon : _beacons) text += std::to_string(beacon.madeAt) + " " + beacon.query + "\n";
    return text;
}

void BeaconCache::saveInBackground() {
    if (_isSaving || !needsSaving()) return;
    _isSaving = true;
    // The snapshot is taken as the capture is built, on the calling thread, so the background work
    // reads its own copies and not the queue. Changes made meanwhile set `_hasChanged` again and
    // wait for a later call.
    runInBackground(
        &_lifetime, [path = _path, text = takeSnapshot()] { writeFile(path, text); },
        [this](const std::optional<std::string>& error) {
            _isSaving = false;
            if (error) report(*error);
        });
}

void BeaconCache::save() {
    try {
        if (needsSaving()) writeFile(_path, takeSnapshot());
    } catch (const std::exception& error) {
        report(error.what());
    }
}

}  // namespace platform::measurement
