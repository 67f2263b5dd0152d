#pragma once

#include "Engine.h"

namespace vorlax {

/// One ticket of the shell game: a back that gives nothing away, and a face.
class Obj70Tick : public Sprite {
public:
    static constexpr std::string_view TICK_SELECTED = "TICK_SELECTED";

    Obj70Tick(Ref<Texture> baseTexture, Ref<Texture> faceTexture, bool winner, double maxWidth,
              double maxHeight);

    void showWinLose();
    void showTickBase();
    /// Brings the back to its full size at once.
    void reset() { _base->setScale(_baseScale); }
    bool winner() const { return _winner; }

private:
    bool _winner;
    Ref<Image> _base;
    Ref<Image> _face;
    double _baseScale;
    double _faceScale;
};

}  // namespace vorlax
