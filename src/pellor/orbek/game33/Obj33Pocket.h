#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "platform/scene/TextField.h"

namespace vorlax {

/// A dome on one edge of the play area that offers an answer. Free balls bounce off it.
class Obj33Pocket : public Sprite {
public:
    enum Corner { TOP, RIGHT, BOTTOM, LEFT };

    static constexpr Color COLOR_ORANGE = 0xFF9C29;

    Obj33Pocket(Ref<Texture> idleTexture, Ref<Texture> glowTexture, Point centre, Corner corner);

    int val() const { return _val; }
    /// It holds at once; the number that shows fades over.
    void setVal(int value);
    void showGlowPocket();

    const Image& image() const { return *_image; }

private:
    Ref<Image> addPicture(Ref<Texture> texture);

    Corner _corner;
    Ref<Image> _image;
    Ref<Image> _glowImage;
    Ref<TextField> _numField;
    Ref<Body> _body;
    int _val = 0;
};

}  // namespace vorlax
