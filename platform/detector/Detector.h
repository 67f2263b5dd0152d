#pragma once

#include "platform/detector/Ear.h"
#include "platform/detector/Synchroniser.h"
#include "platform/detector/signal/Format.h"
#include "platform/runtime/NativeExtension.h"

namespace mark {

/// The watermark detector as the game sees it: named calls in, status events out.
class Detector : public platform::NativeExtension {
public:
    using EarFactory = std::function<std::unique_ptr<Ear>(Keys)>;

    /// `openEar` is called at each start of detection; it may answer nothing.
    explicit Detector(EarFactory openEar) : _openEar(std::move(openEar)) {}

    platform::NativeValue call(std::string_view function,
                               const std::vector<platform::NativeValue>& arguments = {}) override;
    void poll() override;

protected:
    void onDispose() override;

private:
    void start(Keys keys);
    void stop();

    EarFactory _openEar;
    std::unique_ptr<Ear> _ear;
    StatusQueue _statuses;
    Synchroniser _synchroniser{_statuses};
    std::string _offeredTimeline;
};

}  // namespace mark
