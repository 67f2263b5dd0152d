#pragma once

#include "kestrix/KestrixClient.h"
#include "platform/scene/Layer.h"
#include "tests/game/analytics/Services.h"
#include "tests/support/TestRuntime.h"

namespace vorlax::kestrix {

/// A client with the real delegates, which talk to real servers.
class ClientFixture : public testing::Test {
protected:
    void start(Config config = {}, std::unique_ptr<KestrixDelegateFactory> factory = nullptr) {
        config.try_emplace("device_id", "dev");
        client.emplace("app", ApplicationType::MOBILE_APP, "start", &stage(), config, std::move(factory));
    }

    Stage& stage() { return app.runtime().displayList().stage(); }

    /// A new label set for one call.
    Labels& labels(Labels entries = {}) { return _labels = std::move(entries); }

    void view(const std::string& page = "home", Labels entries = {}) {
        client->viewEvent(page, labels(std::move(entries)));
        app.frames();
    }

    static Media episode() {
        return {" ep1 ", {}, "v1", "tv", MediaAvType::VIDEO, {}, MediaRetrievalType::DOWNLOAD};
    }

    static Media liveClip() {
        return {"c1",
                KarvsType::CLIP,
                "v1",
                "radio",
                MediaAvType::AUDIO,
                ConsumptionMode::LIVE,
                MediaRetrievalType::STREAM};
    }

    Services services;
    TestRuntime app;
    std::optional<KestrixClient> client;

private:
    Labels _labels;
};

/// The message of what `work` throws; empty when it does not.
inline std::string errorOf(const std::function<void()>& work) {
    try {
        work();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace vorlax::kestrix
