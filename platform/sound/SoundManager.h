#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PlayOptions {
    double volume = 1;
    double startMs = 0;
    /// How many times to play again after the first, without a gap.
    int loops = 0;
    /// Adds another copy when the sound is already playing.
    bool allowOverlap = false;
    /// Without overlap: restarts a sound that is playing, instead of letting it go on.
    bool interrupt = true;
};

/// One registered sound file and its playing copies.
class SoundInstance {
public:
    SoundInstance(std::string name, std::string file) : _name(std::move(name)), _file(std::move(file)) {}

    /// True from `play` until the last copy has ended or been stopped.
    bool isPlaying() const;
    /// Still playing, but in a fade that will stop it.
    bool isFadingOut() const;

private:
    friend class SoundManager;

    std::string _name;
    std::string _file;
    bool _unreadable = false;
};

/// Named MP3s and the mixer. A file that cannot be decoded is reported once and plays nothing.
///
/// Sounds are decoded from their files while they are mixed, so starting one reads no more than its header.
class SoundManager {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// `path` is relative to the application folder. A name that is taken keeps its sound.
    static void loadSound(std::string_view path, std::string_view name);
    /// None when nothing is registered under the name.
    static SoundInstance* getSound(std::string_view name);

    static void play(std::string_view name, const PlayOptions& options = {});
    /// Once, from the start, overlapping copies allowed.
    static void playFx(std::string_view name, double volume = 1);
    static void stop(std::string_view name);
    /// A fade that ends at volume 0 stops the sound.
    static void fadeTo(std::string_view name, double volume, double milliseconds);

    static void setMute(bool mute);
    static bool isMuted();
    static void setMasterVolume(double volume);
    static std::vector<std::string> playingSounds();

    // The runtime's side.

    static void open(const std::string& applicationFolder);
    static void close();
    /// Fills `samples` with the next stereo frames. Safe to call from the audio thread.
    static void mix(std::span<float> samples);
    /// Moves on as `mix` would without making samples, for when nobody listens.
    static void skip(int frames);
};

}  // namespace platform
