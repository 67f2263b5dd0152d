#pragma once

#include "pellor/orbek/core/PhysGlobals.h"
#include "pellor/orbek/display/Background.h"

namespace vorlax {

/// The round pad on which ticks land.
class Obj61Platform : public Image {
public:
    /// Drawn `height` pixels high.
    Obj61Platform(Ref<Texture> texture, double height);

    void postion(double newX, double newY);
    const Body& body() const { return *_body; }

    /// The picture's width in its sheet.
    int radius;

private:
    Ref<Body> _body;
};

/// The laser at the far end. It blocks the field's whole height, not only where it is drawn.
class Obj61EnemyWall : public Sprite {
public:
    Obj61EnemyWall(const Ref<Texture>& laserTexture, const Ref<Texture>& blockTexture);

    void postion(double newX, double newY);
    const Body& body() const { return *_body; }

private:
    Ref<Body> _body;
};

class Obj61Background : public Background {
public:
    Obj61Background(int width, int height)
        : Background("common", "yellow_floortile.png", width, height, 0.1) {}
};

class Obj61BtnBackground : public Background {
public:
    Obj61BtnBackground(int width, int height)
        : Background("game61", "yellow_floortileOLD.png", width, height, 1) {}
};

}  // namespace vorlax
