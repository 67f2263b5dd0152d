#pragma once

#include "managers/ContentManager.h"
#include "managers/RemoteSwitch.h"

namespace vorlax {

/// The remote switch that closes the whole app.
class KillswitchManager : public ContentManager<KillswitchManager> {
public:
    using ContentManager::ContentManager;

    /// Always completes.
    static void load() { self()._switch->load(self()); }
    /// False until the switch is settled.
    static bool KILL_APP() { return Manager::getInstance() && self()._switch->isSet(); }

private:
    Ref<RemoteSwitch> _switch = make<RemoteSwitch>("killswitch", "KILLSWITCH");
};

}  // namespace vorlax
