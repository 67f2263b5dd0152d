#pragma once

#include "platform/measurement/Query.h"

namespace platform::measurement {

enum class PlayerEvent { Play, Pause, Buffer, End, Custom };

/// Measures the playing of audio and video. Its beacons go through the application tag, and so share that
/// tag's persistent labels, transmission modes and cache.
class StreamingTag {
public:
    virtual ~StreamingTag() = default;

    virtual std::string_view version() const { return "4.1311.19"; }

    /// Sends the three sets below and `eventLabels`, each overlaying the one before.
    void notify(PlayerEvent event, double position, const Labels& eventLabels = {}) const;

    Labels labels;
    Labels playlist;
    Labels clip;
};

}  // namespace platform::measurement
