#pragma once

#include <vector>

#include "platform/scene/Image.h"
#include "platform/scene/Juggler.h"

namespace platform {

/// A frame animation. It starts out playing and looping, moves only while it is on a `Juggler`, and sends
/// `Event::COMPLETE` each time its last frame has been shown in full.
class MovieClip : public Image, public IAnimatable {
public:
    explicit MovieClip(std::vector<Ref<Texture>> frames, double fps = 12);

    void play();
    void pause();
    /// Pauses and rewinds.
    void stop();
    bool isPlaying() const;

    int numFrames() const;
    int currentFrame() const;
    void setCurrentFrame(int frame);
    void advanceTime(double seconds) override;

    double fps;
    bool loop = true;

protected:
    void onDispose() override;

private:
    std::vector<Ref<Texture>> _frames;
    int _currentFrame = 0;
    /// How long the current frame has been shown, in frames.
    double _progress = 0;
    bool _playing = true;
};

}  // namespace platform
