#pragma once

#include "components/StatusDial.h"

namespace vorlax {

/// The status dial of the play-along screen. It counts down to `SyncGameManager::currentGame`.
class SpinnerNEW : public StatusDial {
public:
    explicit SpinnerNEW(std::string_view state);

private:
    int level() const override;
    Ref<TextField> createTimeField() override;
};

}  // namespace vorlax
