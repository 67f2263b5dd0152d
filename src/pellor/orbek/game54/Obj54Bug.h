#pragma once

#include "pellor/orbek/game51/Obj51Bug.h"

namespace vorlax {

/// A bug that slides up and down on one side of the stage, against the one on the other side.
class Obj54Bug : public Obj51Bug {
public:
    Obj54Bug(BugClass pictureClass, bool isLeft) : Obj51Bug(pictureClass), _isLeft(isLeft) {}

    void setBehaviour() override { release(); }
    void stop() override { popDown(); }

private:
    void release() override;

    bool _isLeft;
};

}  // namespace vorlax
