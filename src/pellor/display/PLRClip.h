#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>

#include "pellor/display/PLRSprite.h"
#include "platform/tween/Timeline.h"

namespace vorlax {
using namespace platform;

class PLRAssetManager;

/// A figure put together from atlas frames as an animation sheet describes it, which plays the sheet's
/// animations. Each group ("main", or a part with parts of its own) plays one at a time.
///
/// `loop` counts the extra passes, and -1 repeats for ever. At an animation's end its callback runs and the
/// clip sends `Event::COMPLETE`. Callbacks end with the clip.
class PLRClip : public PLRSprite {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kMain = "main";

    /// `sheet` is the root element, and is not needed afterwards.
    PLRClip(Ref<PLRAssetManager> assets, pugi::xml_node sheet, bool createAnimations = true);

    bool isPlaying = false;

    void play(const std::string& animation, int loop = -1, Callback callback = {},
              const std::string& group = kMain);
    void resume(const std::string& animation, int loop = -1, Callback callback = {}, bool restart = false,
                const std::string& group = kMain);
    void pause(const std::string& animation, const std::string& group = kMain);
    void stop(const std::string& animation, const std::string& group = kMain) { pause(animation, group); }
    /// Lets the pass under way be the last.
    void stopLooping(const std::string& animation, Callback callback = {}, const std::string& group = kMain);
    /// Kills every animation for good.
    void forceStop();

    /// A part by its full name: "main_arm" for a top part, "arm_hand" for one of its own. None if there is
    /// none.
    PLRSprite* getObject(const std::string& fullName) const;

    /// The display scale times the content scale.
    double scale() const;
    void setScale(double scale);

private:
    struct PLRClipPart {
        Ref<PLRSprite> display;
        /// Compared as text; the lowest lies on top.
        std::string z;
    };
    struct Animation {
        Ref<Timeline> timeline;
        Callback callback;
    };
    struct Group {
        std::map<std::string, Animation> animations;
        Ref<Timeline> current;
    };

    void createParts(pugi::xml_node sheet, const std::string& group, Sprite& container);
    void addPicture(pugi::xml_node part, PLRSprite& display);
    void sortParts();
    void createTimelines(pugi::xml_node groupElement);
    Timeline* cue(const std::string& group, const std::string& animation, Callback callback);
    void onAnimationComplete(const Animation& animation);
    void onDispose() override;

    Ref<PLRAssetManager> _assets;
    std::vector<PLRClipPart> _parts;
    std::map<std::string, Ref<PLRSprite>> _partsDict;
    std::map<std::string, Group> _animationsDict;
    bool _hasAnimations;
};

}  // namespace vorlax
