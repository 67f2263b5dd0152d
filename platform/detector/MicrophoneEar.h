#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/detector/Ear.h"
#include "platform/detector/signal/Format.h"
#include "platform/runtime/Microphone.h"

namespace mark {

class Listener;
class ListenerThread;

/// Listens for the mark through a microphone. The sound is analysed and dropped; nothing keeps it.
/// Time is counted in the microphone's samples, and by the fallback clock while none arrive.
class MicrophoneEar : public Ear {
public:
    enum class Work {
        /// Within `listen`, so that the same sound always gives the same fixes in the same frames.
        Inline,
        OnItsOwnThread
    };

    /// `fallbackClock` answers seconds from any origin.
    MicrophoneEar(std::unique_ptr<platform::Microphone> microphone, Keys keys, Work work,
                  std::function<double()> fallbackClock);
    ~MicrophoneEar() override;

    Hearing listen() override;

private:
    std::vector<float> readMicrophone();
    std::vector<Fix> analyse(std::span<const float> samples);

    std::unique_ptr<platform::Microphone> _microphone;
    int _sampleRate;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<ListenerThread> _thread;
    std::function<double()> _fallbackClock;
    double _lastSoundAt;
    double _secondsHeard = 0;
    /// How long the microphone has been out altogether, which its samples do not count.
    double _secondsMissed = 0;
};

}  // namespace mark
