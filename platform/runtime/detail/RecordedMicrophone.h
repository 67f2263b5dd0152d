#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Microphone.h"
#include "platform/sound/Wav.h"

namespace platform {

/// Hears a WAV file in step with game time, and silence after its end.
class RecordedMicrophone : public Microphone {
public:
    /// The recording has been playing since `startFrame`; what came before now is missed.
    RecordedMicrophone(const std::string& path, std::int64_t startFrame);

    int sampleRate() const override { return _reader.format().sampleRate; }
    bool read(std::vector<float>& samples) override;

private:
    std::int64_t samplesPlayed() const;

    WavReader _reader;
    std::int64_t _startFrame;
    std::int64_t _position;
};

}  // namespace platform
