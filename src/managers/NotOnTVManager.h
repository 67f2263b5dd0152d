#pragma once

#include "managers/ContentManager.h"
#include "managers/RemoteSwitch.h"

namespace vorlax {

/// The remote switch that closes playing with the show.
class NotOnTVManager : public ContentManager<NotOnTVManager> {
public:
    using ContentManager::ContentManager;

    /// Always completes.
    static void load() { self()._switch->load(self()); }
    /// False until the switch is settled.
    static bool KILL_PLAY_ALONG() { return Manager::getInstance() && self()._switch->isSet(); }

private:
    Ref<RemoteSwitch> _switch = make<RemoteSwitch>("notOnTV", "NOT_ON_TV");
};

}  // namespace vorlax
