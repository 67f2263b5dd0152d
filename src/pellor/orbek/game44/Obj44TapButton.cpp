/*
 * Stacks three lights and a bug, all transparent at first, and shows them by tweening their alpha.
 * The flashes answer single taps or play the sequence, while the result blinks after a delay.
 */
#include "pellor/orbek/game44/Obj44TapButton.h"

#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kVolume = 0.75;
constexpr double kResultDelay = 1;
constexpr double kBugSeconds = 1.75;

void flash(const Ref<Image>& light) {
    // From dark, or a flash that cuts into another would leave the light half on.
    killTweensOf(light);
    light->alpha = 0;
    // Up and back down, so the light ends dark.
    tween(light, 0.3).alpha(1).repeat(1).yoyo();
}

}  // namespace

Obj44TapButton::Obj44TapButton(int id, const std::string& colour, Sound tone)
    : _id(id),
      _tone(tone),
      _rightLight(addHidden("game44", "light_yellow.png")),
      _sequenceLight(addHidden("game44", "light_" + colour + ".png")),
      _wrongLight(addHidden("game44", "light_pink.png")),
      _bug(addHidden("bugsAll", "random")) {
    _bug->scaleToHeight(_sequenceLight->height() / 2);
}

void Obj44TapButton::pingLight() {
    GameAudio::playSFX(_tone, kVolume);
    flash(_sequenceLight);
}

void Obj44TapButton::incorrectLight() {
    flash(_wrongLight);
    _bug->alpha = 1;
    delayedCall(kBugSeconds, this, [this] { _bug->alpha = 0; });
}

void Obj44TapButton::showResult(bool isCorrect) {
    if (isCorrect) {
        // The last right tap has just sounded its own tone, so this sound waits. A wrong tap plays
        // no tone, and its sound comes at once.
        delayedCall(kResultDelay, this, [] { GameAudio::playSFX(GameAudio::correct, kVolume); });
    } else {
        GameAudio::playSFX(GameAudio::wrong, kVolume);
    }
    // Four passes, up and down twice, end dark. A wrong tap's flash lasts 0.6 s and so is over
    // before this begins at 1 s.
    tween(isCorrect ? _rightLight : _wrongLight, 0.2).alpha(1).delay(kResultDelay).repeat(3).yoyo();
}

Ref<Image> Obj44TapButton::addHidden(std::string_view sheet, std::string_view frame) {
    Ref<Image> image = centredImage(sheet, frame);
    image->alpha = 0;
    addChild(image);
    return image;
}

}  // namespace vorlax
