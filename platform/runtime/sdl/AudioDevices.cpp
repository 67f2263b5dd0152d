/*
 * Plays the sound manager's mix and records from the microphone through SDL's default devices.
 * Output is pulled: SDL calls fillFromMixer() whenever it wants the next block. Input is queued by
 * SDL until read() empties the queue. Both directions open through startDevice(), whose 0 means
 * silence to Speaker and an exception to DeviceMicrophone.
 */
#include "platform/runtime/sdl/AudioDevices.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sound/SoundManager.h"

namespace platform {
namespace {

/// 23 ms: short enough for a tap's sound to feel at once.
constexpr Uint16 kBufferFrames = 1024;
constexpr int kMicrophoneRate = 44100;
// The magnitude of the lowest 16-bit sample: -32768 becomes -1, and 32767 stays just below 1.
constexpr float kFullScale = 32768;

/// The system's sound libraries print a page of complaints while they find out that there is no card.
class QuietStderr {
public:
    // The descriptor itself is redirected, so whatever else the process writes to stderr meanwhile
    // is lost too, from other threads as well.
    QuietStderr() : _original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStderr() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original;
};

/// The running device, or 0. SDL converts between `format` and whatever the hardware has.
SDL_AudioDeviceID startDevice(const SDL_AudioSpec& format, bool isInput) {
    const QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, isInput, &format, nullptr, 0);
    // SDL opens a device paused, and until this call it neither plays nor records.
    if (device) SDL_PauseAudioDevice(device, 0);
    return device;
}

bool isRunning(SDL_AudioDeviceID device) {
    return device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

void fillFromMixer(void*, Uint8* bytes, int count) {
    // SDL runs this on its own audio thread and counts in bytes, so 8192 of them make 2048 floats.
    SoundManager::mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

class DeviceMicrophone : public Microphone {
public:
    DeviceMicrophone()
        : _device(startDevice(
              {.freq = kMicrophoneRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferFrames},
              true)) {
        if (!_device) throw std::runtime_error(SDL_GetError());
    }
    ~DeviceMicrophone() override { SDL_CloseAudioDevice(_device); }

    int sampleRate() const override { return kMicrophoneRate; }

    bool read(std::vector<float>& samples) override {
        std::array<Sint16, kBufferFrames> block;
        // Takes blocks of up to 1024 samples and appends them to what the caller already has; 0
        // bytes means that the queue is empty.
        while (const Uint32 bytes = SDL_DequeueAudio(_device, block.data(), sizeof block)) {
            for (const Sint16 sample : std::span(block).first(bytes / sizeof(Sint16)))
                samples.push_back(sample / kFullScale);
        }
        // A false answer may still come with samples, the last ones queued before the device
        // stopped.
        return isRunning(_device);
    }

private:
    SDL_AudioDeviceID _device;
};

}  // namespace

Speaker::Speaker()
    : _device(startDevice({.freq = SoundManager::kSampleRate,
                           .format = AUDIO_F32SYS,
                           .channels = SoundManager::kChannels,
                           .samples = kBufferFrames,
                           .callback = fillFromMixer},
                          false)) {
    if (!_device) trace("[ Speaker ] Playing without sound: ", SDL_GetError());
}

Speaker::~Speaker() {
    if (_device) SDL_CloseAudioDevice(_device);
}

bool Speaker::isPlaying() const {
    return isRunning(_device);
}

std::unique_ptr<Microphone> openDeviceMicrophone() {
    return std::make_unique<DeviceMicrophone>();
}

}  // namespace platform
