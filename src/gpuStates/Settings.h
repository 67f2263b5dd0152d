#pragma once

#include "components/DragBarGpu.h"

namespace vorlax {

/// The user settings, on a panel that rises as soon as it is shown and leaves when it is closed.
class Settings : public DragBarGpu {
public:
    explicit Settings(ButtonBar& btnBar);

private:
    void onReady() override;
};

}  // namespace vorlax
