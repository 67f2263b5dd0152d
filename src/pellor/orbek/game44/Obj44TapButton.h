#pragma once

#include "Engine.h"
#include "res/GameAudio.h"

namespace vorlax {

/// One of the four pads: only its lights, since the disc shows it unlit.
class Obj44TapButton : public Sprite {
public:
    Obj44TapButton(int id, const std::string& colour, Sound tone);

    /// Sounds the pad's tone and flashes its colour.
    void pingLight();
    void correctLight() { pingLight(); }
    /// Flashes pink and shows a bug.
    void incorrectLight();
    /// Blinks, a moment later, for a sequence that was repeated or missed.
    void showResult(bool isCorrect);

    int id() const { return _id; }

private:
    Ref<Image> addHidden(std::string_view sheet, std::string_view frame);

    int _id;
    Sound _tone;
    Ref<Image> _rightLight;
    Ref<Image> _sequenceLight;
    Ref<Image> _wrongLight;
    Ref<Image> _bug;
};

}  // namespace vorlax
