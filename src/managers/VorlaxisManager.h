#pragma once

#include <vector>

#include "dataObjects/VorlaxiDO.h"
#include "managers/ContentManager.h"
#include "platform/scene/Sprite.h"

namespace vorlax {

/// How a line of the villain's is delivered.
struct VorlaxiStyle {
    /// No popup.
    bool justAudio = false;
    /// No voice.
    bool justVisual = false;
    /// The popup stays until its screen goes, and the callback never runs.
    bool permanent = false;
    /// A dark backdrop, which takes every touch.
    bool blackBG = true;
};

/// The villain's lines, read from their file at every start, and their delivery.
class VorlaxisManager : public ContentManager<VorlaxisManager> {
public:
    using ContentManager::ContentManager;
    using Callback = std::function<void()>;

    static void load();

    /// In id order.
    static const std::vector<VorlaxiDO>& vorlaxis() { return self()._vorlaxis; }
    /// One of the lines with these ids; an id given twice counts double. With none, says so and gives a
    /// blank.
    static VorlaxiDO getRandomVorlaxi(const std::vector<int>& ids);

    /// Fades a popup in on top of `context`, speaks, holds it for `time` seconds, fades it out and calls
    /// back: `time` + 2.5 s after the picture has loaded. All of that ends if `context` leaves the stage.
    ///
    ///     showVorlaxi(this, getRandomVorlaxi({43}), 4, {}, {.justVisual = true});
    static void showVorlaxi(Arg<Sprite> context, const VorlaxiDO& vorlaxi, double time,
                            Callback callbackFunction = {}, VorlaxiStyle style = {});
    /// Plays the line's voice, unless it is playing.
    static void playVorlaxiVoice(const VorlaxiDO& vorlaxi);
    /// Fades a popup out, frees it and runs `func`; at once when there is no popup.
    static void hideVorlaxi(Sprite* holder, Callback func);

private:
    std::vector<VorlaxiDO> _vorlaxis;
};

}  // namespace vorlax
