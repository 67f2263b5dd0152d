#pragma once

#include <array>

#include "Engine.h"
#include "platform/scene/TextField.h"

namespace vorlax {

/// An answer tab. It reaches into the stage from its origin, which rests on the stage's edge.
class Obj63Button : public Sprite {
public:
    enum Face { ID_NEUTRAL, ID_INCORRECT, ID_CORRECT };
    enum class Align { Right, Left };
    using Faces = std::array<Ref<Texture>, 3>;

    Obj63Button(double faceHeight, const std::string& font, Align align, const Faces& faces,
                Ref<Texture> bug);

    void setText(std::string text) { _text->text = std::move(text); }
    const std::string& text() const { return _text->text; }
    /// Back to the neutral face.
    void reset();
    /// Flashes the right face, or the wrong one and its bug.
    void reveal();

    bool isOnRight() const { return scaleX > 0; }
    bool shows(Face face) const { return _faces[face]->alpha > 0; }

    bool isCorrectGuess = false;

private:
    std::array<Ref<Image>, 3> _faces;
    Ref<TextField> _text;
    Ref<Image> _bug;
};

}  // namespace vorlax
