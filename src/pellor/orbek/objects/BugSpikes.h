#pragma once

#include "pellor/orbek/objects/AbstractClip.h"

namespace vorlax {

/// A still picture of any one bug of the sheet "bugsAll", centred on its origin.
class BugSpikes final : public AbstractClip {
public:
    BugSpikes() { setUp(); }

private:
    void createAnimations() override { addAnimation(ANIM_STATIC, getFrame("", "bugsAll")); }
};

}  // namespace vorlax
