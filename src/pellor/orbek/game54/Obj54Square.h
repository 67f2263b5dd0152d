#pragma once

#include "Engine.h"

namespace vorlax {

/// The spinning box, which is a wall to the ball. Its picture turns more slowly than its body.
class Obj54Square : public Sprite {
public:
    explicit Obj54Square(Ref<Texture> texture);

    /// Fades away; the body keeps turning.
    void stop();

private:
    void createBody();
    void orbek_rotation();

    Ref<Image> _picture;
    bool _isTurning = true;
};

}  // namespace vorlax
