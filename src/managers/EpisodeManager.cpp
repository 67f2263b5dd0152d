/*
 * Keeps the episode schedule, the results banked per episode and two lifetime counters. `init`
 * puts the timeline files into storage, and `load` then brings the stored schedule into line with
 * the episodes file. Queries work on the records in memory, while `bankedTicks` and the counters
 * read the store. Changes to an episode therefore reach the store only through `updateScore`.
 */
#include "managers/EpisodeManager.h"

#include <filesystem>

#include "G.h"
#include "managers/StoredRecords.h"
#include "platform/runtime/Files.h"

namespace vorlax {
namespace {

constexpr const char* kEpisodesKey = "episodes";
constexpr const char* kVersionKey = "episodesVersion";
constexpr const char* kZudoruzesKey = "zudoruzCount";
constexpr const char* kPowerupsKey = "powerupCount";

void copyTimelines() {
    const std::string from = applicationPath(EpisodeManager::kTimelineFolder);
    const std::string to = storagePath(EpisodeManager::kTimelineFolder);
    // Emptying comes before the folder is created, so the copying below finds a folder in either
    // case.
    if (G::FLUSH_SHARED_OBJECT) std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    if (!isFolder(from)) return;
    for (const std::string& name : listFolder(from)) {
        if (!name.starts_with('.')) copyPath(concat(from, "/", name), concat(to, "/", name));
    }
}

// A counter that is missing or is not an integer reads as 0.
int counter(const char* key) {
    return storedAs<int>(storedEntry(Store::data(), key)).value_or(0);
}

/// Takes the damaged records from the file again, so that the others keep what they have banked.
void mendSchedule(pugi::xml_node list) {
    Json& stored = Store::map(kEpisodesKey);
    // The exchange empties the stored map in place, and only records that can still be read go
    // back in.
    for (const auto& [id, object] : std::exchange(stored, Json::object()).get<Json::object_t>()) {
        if (EpisodeDO::fromObject(object)) stored[id] = object;
    }
    for (const pugi::xml_node element : elementsOf(list)) {
        const EpisodeDO episode = EpisodeDO::fromElement(element);
        // Only gaps are filled. If 2 of the stored episodes 1, 2 and 3 is damaged, 1 and 3 keep
        // their results and 2 starts afresh from the file.
        if (!stored.contains(concat(episode.id))) storeRecord(kEpisodesKey, episode);
    }
}

std::vector<EpisodeDO> loadSchedule(pugi::xml_node file) {
    const int version = intAttribute(file, "version");
    const Json& stored = storedEntry(Store::data(), kVersionKey);
    // Any difference replaces the schedule, whether the file's version is higher or lower.
    if (readOrReported(storedAs<int>(stored), stored, kVersionKey) != version) {
        Store::data()[kVersionKey] = version;
        return replaceRecords<EpisodeDO>(kEpisodesKey, file.child("episodes"));
    }
    if (!recordsOf<EpisodeDO>(storedEntry(Store::data(), kEpisodesKey))) {
        Store::reportDamaged(kEpisodesKey);
        mendSchedule(file.child("episodes"));
    }
    // `value` throws if the map cannot be read, so replacing or mending has to come first.
    return recordsOf<EpisodeDO>(Store::map(kEpisodesKey)).value();
}

bool isCompleted(const EpisodeDO& episode) {
    // Without the second test `ticksTotal` would add the marker for "never banked" as if it were a
    // result.
    return episode.isWithinADay() && episode.ticks != EpisodeDO::kNeverBanked;
}

}  // namespace

void EpisodeManager::init() {
    ContentManager::init();
    try {
        copyTimelines();
    } catch (const std::runtime_error& error) {
        logError("The episodes' timelines are not in place: ", error.what());
    }
}

void EpisodeManager::load() {
    for (const char* key : {kZudoruzesKey, kPowerupsKey}) {
        // The counters are set up apart from the schedule, which is why a new file version leaves
        // them alone.
        if (!keptAs<int>(key)) Store::data()[key] = 0;
    }
    ContentFile::loadListed("episodes", self(), [](pugi::xml_node root) { episodes() = loadSchedule(root); });
}

EpisodeDO* EpisodeManager::getEpisodeBySlideID(int slideID) {
    return findRecord(episodes(), &EpisodeDO::slideID, slideID);
}

EpisodeDO* EpisodeManager::getEpisodeByID(int episodeID) {
    return findRecord(episodes(), &EpisodeDO::id, episodeID);
}

EpisodeDO* EpisodeManager::nextEpisode() {
    // Null once all the episodes have passed.
    return findRecord(episodes(), &EpisodeDO::isPassed, false);
}

int EpisodeManager::episodesCompleted() {
    return static_cast<int>(std::ranges::count_if(episodes(), isCompleted));
}

int EpisodeManager::ticksTotal() {
    int total = 0;
    for (const EpisodeDO& episode : episodes()) {
        if (isCompleted(episode)) total += episode.ticks;
    }
    return total;
}

void EpisodeManager::updateScore(const EpisodeDO& episode, bool saveEpHoloCount) {
    for (const char* key : {kZudoruzesKey, kPowerupsKey})
        Store::data()[key] = toInt32(static_cast<double>(counter(key)) + episode.ticks);
    // Stored ahead of the flush, so that the counters and the record are saved together.
    if (saveEpHoloCount) storeRecord(kEpisodesKey, episode);
    Store::flush();
}

int EpisodeManager::bankedTicks(const EpisodeDO& episode) {
    // A record that is absent or unreadable counts as never banked.
    const auto stored = EpisodeDO::fromObject(storedEntry(Store::map(kEpisodesKey), concat(episode.id)));
    return stored ? stored->ticks : EpisodeDO::kNeverBanked;
}

int EpisodeManager::zudoruzCount() {
    return counter(kZudoruzesKey);
}

int EpisodeManager::powerupCount() {
    return counter(kPowerupsKey);
}

void EpisodeManager::setPowerupCount(int count) {
    Store::data()[kPowerupsKey] = count;
    Store::flush();
}

}  // namespace vorlax
