#pragma once

#include "pellor/orbek/game51/Obj51Bug.h"

namespace vorlax {

/// A bug that pops up somewhere, stays a while and vanishes, over and over.
class Obj53Bug : public Obj51Bug {
public:
    using Obj51Bug::Obj51Bug;

    void setBehaviour() override;
    void stop() override { popDown(); }

private:
    void release() override;
    void returnToStart() override;
    void setShowing(bool showing);
};

}  // namespace vorlax
