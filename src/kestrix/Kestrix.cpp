/*
 * Owns the game's single analytics client and feeds it. Setup creates the instance, builds the
 * client from the game's configuration and reports the first foregrounding; from then on the two
 * focus handlers arm each other in turn. Page views and user actions look the client up and are
 * dropped quietly while there is none.
 */
#include "kestrix/Kestrix.h"

#include "kestrix/KestrixClient.h"
#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/hashing/SHA1.h"
#include "platform/measurement/DeviceIdentifier.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Layer.h"
#include "stavel/core/Manager.h"

namespace vorlax {
namespace {

using kestrix::KestrixClient;

constexpr const char* kAppName = "nuvo-vorlax";

kestrix::Config gameConfig() {
    using Keys = kestrix::KestrixConfigKeys;
    kestrix::Config config = KestrixClient::getDefaultConfig();
    // The identifier is passed on as a SHA-1 hash. With this key filled, the client does not ask
    // its device data provider for one.
    config[Keys::KESTRIX_DEVICE_ID] = kestrix::SHA1::hash(measurement::deviceIdentifier());
    config[Keys::CS_SITE] = "qel";
    config[Keys::KESTRIX_TRACE] = kAppName;
    config[Keys::CS_URL] = deploymentSetting("VORLAX_BEACON_URL");
    return config;
}

}  // namespace

/// Listens for one of the two focus events at a time, so that the client's calls strictly alternate.
class Kestrix::Instance : public Manager<Instance> {
public:
    using Manager::Manager;

    static void setup(Stage& stage) {
        // A false here skips the rest, so no client is built and no focus listener is added.
        if (!create()) return;
        self()._stage = &stage;
        self()._kestrixClient.emplace(kAppName, kestrix::ApplicationType::MOBILE_APP, std::string(LAUNCH),
                                      &stage, gameConfig());
        // Called by hand to report the start as a foregrounding and to arm the first listener;
        // without it neither focus event would be heard.
        self().app_active();
    }

    /// None before `setup`.
    static KestrixClient* client() { return getInstance() ? &*self()._kestrixClient : nullptr; }

private:
    void app_active() {
        Runtime::current().once(Runtime::DEACTIVATE, this, [this] { app_deactive(); });
        _kestrixClient->appForegrounded();
    }

    void app_deactive() {
        Runtime::current().once(Runtime::ACTIVATE, this, [this] { app_active(); });
        _kestrixClient->appBackgrounded();
    }

    Ref<Stage> _stage;
    std::optional<KestrixClient> _kestrixClient;
};

void Kestrix::setup(Stage& stage) {
    Instance::setup(stage);
}

// The labels come by value because the client writes its standard labels into the set it gets. The
// caller's map stays as it was.
void Kestrix::track(std::string_view value, Labels eventLabels) {
    if (KestrixClient* client = Instance::client()) client->viewEvent(std::string(value), eventLabels);
}

void Kestrix::trackHidden(std::string_view actionType, std::string_view actionName, Labels eventLabels) {
    if (KestrixClient* client = Instance::client())
        client->userActionEvent(std::string(actionType), std::string(actionName), eventLabels);
}

}  // namespace vorlax
