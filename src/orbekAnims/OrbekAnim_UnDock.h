#pragma once

#include "orbekAnims/OrbekAnim.h"

namespace vorlax {

/// Back to the hovering, spinning box.
class OrbekAnim_UnDock : public OrbekAnim {
    void start() override;
};

}  // namespace vorlax
