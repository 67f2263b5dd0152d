/*
 * Maps names to sound files and passes playback on to a single mixer. Registering a sound stores
 * only its name and path; `play` opens the file and gives the mixer a new voice of that name, by
 * which later stops, fades and queries find it. The registry has no lock and must stay on one
 * thread, while the mixer locks itself and can serve the audio thread at the same time.
 */
#include "platform/sound/SoundManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/sound/Mixer.h"

namespace platform {
namespace {

// The public header repeats these numbers instead of including the decoder's, so the build stops
// if they ever differ.
static_assert(SoundManager::kSampleRate == Mp3Stream::kSampleRate);
static_assert(SoundManager::kChannels == Mp3Stream::kChannels);

/// What only the main thread touches.
struct Registry {
    std::string applicationFolder = ".";
    // Map nodes do not move, so a pointer from `getSound` outlives further loads, but not `close`.
    // `std::less<>` allows a search by `string_view` without making a string.
    std::map<std::string, SoundInstance, std::less<>> sounds;
    double masterVolume = 1;
    bool muted = false;
};

Registry registry;
Mixer mixer;

double toVolume(double volume) {
    // Asking for `> 0` also turns NaN into 0; 1.5 becomes 1.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

int toFrames(double milliseconds) {
    // 500 ms are 22050 frames; a negative time counts as 0.
    return std::max(toInt32(milliseconds * SoundManager::kSampleRate / 1000), 0);
}

void applyMasterVolume() {
    // Muting leaves the stored volume alone, so unmuting brings it back, even if it was set in the
    // meantime.
    mixer.setMasterVolume(registry.muted ? 0 : registry.masterVolume);
}

}  // namespace

bool SoundInstance::isPlaying() const {
    return mixer.isPlaying(_name);
}

bool SoundInstance::isFadingOut() const {
    return mixer.isFadingOut(_name);
}

void SoundManager::loadSound(std::string_view path, std::string_view name) {
    registry.sounds.try_emplace(std::string(name), std::string(name),
                                concat(registry.applicationFolder, "/", path));
}

SoundInstance* SoundManager::getSound(std::string_view name) {
    const auto found = registry.sounds.find(name);
    return found == registry.sounds.end() ? nullptr : &found->second;
}

void SoundManager::play(std::string_view name, const PlayOptions& options) {
    SoundInstance* sound = getSound(name);
    if (!sound || sound->_unreadable) return;
    if (!options.allowOverlap && sound->isPlaying()) {
        if (!options.interrupt) return;
        stop(name);
    }
    try {
        // The file is opened while the arguments are built, before `add` takes the mixer's lock,
        // so a slow disk does not hold up mixing.
        mixer.add(Voice(sound->_name, Mp3Stream(sound->_file), toVolume(options.volume),
                        toFrames(options.startMs), options.loops));
    } catch (const std::runtime_error& error) {
        // Later calls return early on this flag, which keeps the error to one log line.
        sound->_unreadable = true;
        logError("[ SoundManager ] ", error.what());
    }
}

void SoundManager::playFx(std::string_view name, double volume) {
    play(name, {.volume = volume, .allowOverlap = true});
}

void SoundManager::stop(std::string_view name) {
    mixer.stop(name);
}

void SoundManager::fadeTo(std::string_view name, double volume, double milliseconds) {
    mixer.fadeTo(name, toVolume(volume), toFrames(milliseconds));
}

void SoundManager::setMute(bool mute) {
    registry.muted = mute;
    applyMasterVolume();
}

bool SoundManager::isMuted() {
    return registry.muted;
}

void SoundManager::setMasterVolume(double volume) {
    registry.masterVolume = toVolume(volume);
    applyMasterVolume();
}

std::vector<std::string> SoundManager::playingSounds() {
    return mixer.playingNames();
}

void SoundManager::open(const std::string& applicationFolder) {
    // Must come first, since closing resets the folder along with the rest of the registry.
    close();
    registry.applicationFolder = applicationFolder;
}

void SoundManager::close() {
    mixer.reset();
    registry = {};
}

void SoundManager::mix(std::span<float> samples) {
    mixer.mix(samples);
}

void SoundManager::skip(int frames) {
    mixer.skip(frames);
}

}  // namespace platform
