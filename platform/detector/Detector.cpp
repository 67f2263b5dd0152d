/*
 * Named calls steer an ear and a synchroniser; each poll moves what the ear heard into the
 * synchroniser and then turns the queued statuses into events. The synchroniser writes to the same
 * queue as this class, so statuses leave in the order in which they arose. Without an ear, a poll
 * still delivers what is queued.
 */
#include "platform/detector/Detector.h"

#include "platform/core/Log.h"

namespace mark {
namespace {

using platform::NativeValue;

// A missing argument, or one of another type, gives the empty value of T instead of an error.
template <class T>
T argument(const std::vector<NativeValue>& arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : T{};
}

// Goes through a signed 32-bit number, so a key passed as -1 becomes 4294967295.
std::uint32_t key(const std::vector<NativeValue>& arguments, std::size_t index) {
    return static_cast<std::uint32_t>(platform::toInt32(argument<double>(arguments, index)));
}

}  // namespace

NativeValue Detector::call(std::string_view function, const std::vector<NativeValue>& arguments) {
    if (isDisposed()) return {};
    if (function == "Mlw_startDetection") {
        start({key(arguments, 0), key(arguments, 1)});
    } else if (function == "Mlw_stopDetection") {
        stop();
    } else if (function == "Mlw_reset") {
        _synchroniser.reset();
    } else if (function == "Mlw_reloadDataForNewContent") {
        _synchroniser.forgetContent();
    } else if (function == "Mlw_setXmlData") {
        // Only kept here; it is parsed when Mlw_loadXmlData asks for it, and stays available for
        // another load.
        _offeredTimeline = argument<std::string>(arguments, 0);
    } else if (function == "Mlw_loadXmlData") {
        if (!_synchroniser.loadTimeline(_offeredTimeline))
            platform::logError("The timeline is not well-formed XML");
    } else if (function == "Mlw_Unzip") {
        _statuses.push_back({Status::UNZIP_ERROR, "The detector does not unpack archives"});
    } else if (function == "Mlw_isUsingDevArchive") {
        return false;
    }
    return {};
}

void Detector::poll() {
    if (_ear) {
        const Ear::Hearing hearing = _ear->listen();
        // All fixes go in before the clock moves, so several for the same content give at most one
        // resync, with the time of the newest.
        for (const Fix& fix : hearing.fixes) _synchroniser.hear(fix);
        _synchroniser.advanceTo(hearing.now);
    }
    // One at a time, because a listener may call back and change what is queued.
    while (!_statuses.empty()) {
        Status status = std::move(_statuses.front());
        _statuses.pop_front();
        dispatchEvent(platform::StatusEvent(std::string(status.code), std::move(status.payload)));
    }
}

void Detector::onDispose() {
    stop();
    NativeExtension::onDispose();
}

void Detector::start(Keys keys) {
    // A start while an ear is open is ignored, its keys included. If the factory answered nothing,
    // the next start tries again.
    if (!_ear) _ear = _openEar(keys);
}

void Detector::stop() {
    _ear.reset();
    _synchroniser.forgetContent();
    // Forgetting the content leaves some statuses queued; after a stop those must go too.
    _statuses.clear();
}

}  // namespace mark
