#pragma once

#include "Engine.h"
#include "platform/scene/TextField.h"

namespace vorlax {

/// Where the ticks come from.
class Obj34Portal : public Sprite {
public:
    Obj34Portal();

    /// Fades away, after a moment.
    void hide();
};

/// The dome on which ticks are dropped, in a ring of pulsing beams.
class Obj34PlatformBase : public Sprite {
public:
    Obj34PlatformBase();

private:
    void addBeams();
    void addTargetArea();
};

/// The count of ticks collected, which stands on the platform in front of the frame.
class Obj34PlatformTop : public Sprite {
public:
    Obj34PlatformTop();

    int score() const { return _score; }
    void setScore(int score);

private:
    Ref<TextField> _scoreField;
    int _score = 0;
};

}  // namespace vorlax
