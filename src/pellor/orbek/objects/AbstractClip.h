#pragma once

#include <map>
#include <string>

#include "platform/scene/MovieClip.h"
#include "platform/scene/Sprite.h"

namespace vorlax {
using namespace platform;

class PLRAssetManager;

/// A character with named frame animations, of which one shows and moves. It sends `Event::COMPLETE` each
/// time that one reaches its end.
class AbstractClip : public Sprite, public IAnimatable {
public:
    using Animations = std::map<std::string, Ref<MovieClip>, std::less<>>;

    static constexpr std::string_view ANIM_STATIC = "static";
    static constexpr std::string_view ANIM_RUN = "run";
    static constexpr std::string_view ANIM_POPUP = "popup";
    static constexpr std::string_view ANIM_POPDOWN = "popdown";
    static constexpr std::string_view ANIM_BLINK = "blink";
    static constexpr std::string_view ANIM_HIT = "hit";
    static constexpr std::string_view ANIM_DIE = "die";

    void advanceTime(double seconds) override;
    /// A name without an animation keeps the current one. One that does not loop is followed by "blink", if
    /// there is one.
    virtual void play(std::string_view animation, bool loop = true);
    /// Any `play` before the delay is over cancels it.
    virtual void playWithDelay(std::string_view animation, double delay, bool loop = true);
    /// Rewinds, where `pause` keeps the place.
    virtual void stop();
    virtual void pause();

    const Animations& animations() const { return _animations; }

protected:
    using Frames = std::vector<Ref<Texture>>;

    AbstractClip();

    /// Creates the animations, shows "static" and joins the clock. A derived constructor calls it, since
    /// the base's cannot reach `createAnimations` of the derived class.
    void setUp();
    virtual void createAnimations() {}
    void addAnimation(std::string_view animation, Frames frames, double fps = 30, double scale = 1);
    /// The frames named `id`, a five-digit index and ".png". Throws when the sheet lacks one.
    static Frames getFrames(std::string_view id, int total, bool reverse = false,
                            std::string_view sheet = "common");
    /// Any one frame of the sheet, whatever the id.
    static Frames getFrame(std::string_view id, std::string_view sheet = "common");
    void onDispose() override;

    /// The library's core set; none unless the store has been initialised.
    Ref<PLRAssetManager> _assets;

private:
    void onAnimationComplete();

    Animations _animations;
    Ref<MovieClip> _currentAnimation;
    std::vector<Ref<Object>> _delayedPlays;
};

}  // namespace vorlax
