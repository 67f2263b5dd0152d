#include "marlunekit/watermark/Countdowns.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/detector/Timeline.h"

namespace vorlax {
namespace {

constexpr double kSecondMs = 1000;

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

double timeOf(pugi::xml_node element, Countdowns::Edge edge) {
    return mark::parseTime(element.attribute(edge == Countdowns::Edge::Begin ? "begin" : "end").value());
}

std::string keyOf(pugi::xml_node element, Countdowns::Edge edge) {
    using enum Countdowns::Edge;
    return concat(edge == End ? "end_" : "", timeOf(element, Begin), "_", timeOf(element, End));
}

}  // namespace

class Countdowns::Countdown : public Object {
public:
    Countdown(Request request, Slide slide)
        : _request(std::move(request)),
          _slide(std::move(slide)),
          _target(timeOf(_request.element, _request.edge)),
          _lastReport(_target) {}

    void run(double time) {
        const double leftMs = roundHalfUp((_target - time) * kSecondMs);
        if (_request.triggerWhen > 0 && leftMs > _request.triggerWhen * kSecondMs) return;
        if (!(leftMs > 0)) return dispose();
        if (!isDue(leftMs)) return;
        _lastReport = roundHalfUp(leftMs / kSecondMs);
        _request.callback(
            {_lastReport, time, _target, timeOf(_request.element, Edge::End), _request.element});
    }

private:
    bool isDue(double leftMs) const {
        const double intervalMs = _request.interval * kSecondMs;
        const double sinceReportMs = _lastReport * kSecondMs - leftMs;
        // More time left than last reported: the programme went back, or that report was rounded down.
        const bool isRearmed = _lastReport != 0 && sinceReportMs < 0;
        return std::fmod(leftMs, intervalMs) < kSecondMs && (isRearmed || sinceReportMs >= intervalMs);
    }

    Request _request;
    Slide _slide;
    double _target;
    double _lastReport;
};

Countdowns::Countdowns() = default;
Countdowns::~Countdowns() = default;

bool Countdowns::add(Request request, Owner owner, const Slide& slide) {
    if (!request.element) return false;
    Ref<Countdown>& entry = _entries[keyOf(request.element, request.edge)];
    disposeAndClear(entry);
    entry = make<Countdown>(std::move(request), slide);
    entry->endWith(*owner);
    return true;
}

void Countdowns::remove(pugi::xml_node element, Edge edge) {
    if (auto entry = _entries.extract(keyOf(element, edge))) entry.mapped()->dispose();
}

void Countdowns::clear() {
    for (const auto& [key, countdown] : std::exchange(_entries, {})) countdown->dispose();
}

void Countdowns::run(double time) {
    // A callback may add, replace or drop countdowns.
    const auto snapshot = _entries;
    for (const auto& [key, countdown] : snapshot) {
        if (!countdown->isDisposed()) countdown->run(time);
    }
    std::erase_if(_entries, [](const auto& entry) { return entry.second->isDisposed(); });
}

}  // namespace vorlax
