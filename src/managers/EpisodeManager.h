#pragma once

#include <vector>

#include "dataObjects/EpisodeDO.h"
#include "managers/ContentManager.h"

namespace vorlax {

/// The schedule of the series, what each episode has banked, and the two lifetime counters.
class EpisodeManager : public ContentManager<EpisodeManager> {
public:
    using ContentManager::ContentManager;

    /// Where the timeline files lie, both in the application folder and in the storage folder.
    static constexpr std::string_view kTimelineFolder = "watermarkFiles";

    /// Also copies the packaged timelines to the storage folder. If that fails, it says so and play goes on.
    static void init();
    /// A new version of the episodes file clears what the episodes have banked; the counters stay.
    static void load();

    /// In id order. The records stay where they are for the whole run.
    static std::vector<EpisodeDO>& episodes() { return self()._episodes; }
    // These give none when there is no such episode.
    static EpisodeDO* getEpisodeBySlideID(int slideID);
    static EpisodeDO* getEpisodeByID(int episodeID);
    /// The first that has yet to air.
    static EpisodeDO* nextEpisode();

    /// The number of unlocked episodes with a result, and the sum of those results.
    static int episodesCompleted();
    static int ticksTotal();

    /// Adds the episode's `ticks` to both counters and saves them, with the episode's record if asked to.
    static void updateScore(const EpisodeDO& episode, bool saveEpHoloCount = true);
    /// The `ticks` of the episode's stored record, which a later play in this run has not touched.
    static int bankedTicks(const EpisodeDO& episode);

    static int zudoruzCount();
    static int powerupCount();
    /// Saves at once.
    static void setPowerupCount(int count);

private:
    std::vector<EpisodeDO> _episodes;
};

}  // namespace vorlax
