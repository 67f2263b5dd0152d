#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/sound/Mp3Stream.h"
#include "platform/sound/Ramp.h"

namespace platform {

/// One playing copy of a sound.
class Voice {
public:
    Voice(std::string name, Mp3Stream stream, double volume, std::int64_t startFrame, int loops);

    const std::string& name() const { return _name; }
    bool loops() const { return _loopsLeft > 0; }
    bool isFadingOut() const { return _fadingOut; }
    bool hasEnded() const { return _ranOut || (_fadingOut && _volume.hasArrived()); }

    /// The voice ends when a fade arrives at 0.
    void fadeTo(double volume, std::int64_t frames);

    /// Adds the next frames to `samples`.
    void addTo(std::span<float> samples);
    /// Moves on without decoding.
    void skip(std::int64_t frames);

private:
    std::size_t decode(std::span<float> samples);
    void reachEnd();

    std::string _name;
    Mp3Stream _stream;
    Ramp _volume;
    std::int64_t _position;
    int _loopsLeft;
    bool _fadingOut = false;
    bool _ranOut = false;
};

}  // namespace platform
