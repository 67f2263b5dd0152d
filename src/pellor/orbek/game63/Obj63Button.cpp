/*
 * Draws an answer tab as three stacked faces with a number and a bug on top. The neutral face
 * stays opaque, and reset() and reveal() only change the alpha of the other two and the bug's
 * visibility. The caller sets isCorrectGuess before reveal(), which picks the face by it.
 */
#include "pellor/orbek/game63/Obj63Button.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kFlashSeconds = 0.4;
/// An even number, so that the face ends opaque.
constexpr int kFlashRepeats = 6;

}  // namespace

Obj63Button::Obj63Button(double faceHeight, const std::string& font, Align align, const Faces& faces,
                         Ref<Texture> bug)
    : _bug(centredImage(std::move(bug))) {
    for (const Face id : {ID_NEUTRAL, ID_INCORRECT, ID_CORRECT}) {
        const auto& face = _faces[id] = add<Image>(faces[id]);
        face->centrePivot();
        // Moves the pivot to the right edge, in unscaled pixels, so the face lies wholly to the
        // left of the origin; mirroring turns it to the right.
        face->pivotX = face->width();
        face->scaleToHeight(faceHeight);
    }

    const double sf = G::stageScale;
    _text = add<TextField>(_faces[ID_NEUTRAL]->width() - 20 * sf, faceHeight - 7 * sf, "00", font, 30 * sf,
                           0xFFFFFF);
    _text->centrePivot();
    _text->setPosition(-35 * sf - _text->width() / 2, 7 * sf);
    // Mirrored twice, the number reads normally.
    if (align == Align::Left) scaleX = _text->scaleX = -1;

    _bug->scaleToHeight(faceHeight / 2);
    _bug->setPosition(_text->position());
    addChild(_bug);
    reset();
}

void Obj63Button::reset() {
    for (const Face id : {ID_INCORRECT, ID_CORRECT}) {
        // A flash runs 7 passes of 0.4 seconds, 2.8 in all, and the next turn comes after 1.5, so
        // a flash left running would bring the face back.
        killTweensOf(_faces[id]);
        _faces[id]->alpha = 0;
    }
    _bug->visible = false;
}

void Obj63Button::reveal() {
    const auto& face = _faces[isCorrectGuess ? ID_CORRECT : ID_INCORRECT];
    face->alpha = 0.8;
    tween(face, kFlashSeconds).alpha(1).repeat(kFlashRepeats).yoyo();
    _bug->visible = !isCorrectGuess;
}

}  // namespace vorlax
