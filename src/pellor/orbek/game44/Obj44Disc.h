#pragma once

#include "Engine.h"

namespace vorlax {

/// The console that the pads sit on, its ring divided into one sector for each sequence to be repeated.
class Obj44Disc : public Sprite {
public:
    Obj44Disc(Ref<Texture> texture, int targetScore);
};

/// A wedge that shows through one sector of the ring.
class Obj44Light : public Image {
public:
    explicit Obj44Light(Ref<Texture> texture);

    void turnOn();
    void turnOff();
};

}  // namespace vorlax
