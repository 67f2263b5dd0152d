#pragma once

#include "components/StatusDial.h"

namespace vorlax {

class PlaySync_Main;

/// The status dial of the play-with-the-show screen. It counts down to the game of that screen's `gameDO`.
class Dezudor : public StatusDial {
public:
    Dezudor(const PlaySync_Main& context, std::string_view state);

private:
    int level() const override;
    Ref<TextField> createTimeField() override;

    const PlaySync_Main& _context;
};

}  // namespace vorlax
