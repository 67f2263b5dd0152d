#include "marlunekit/watermark/MarluneWatermark.h"

#include <algorithm>
#include <cmath>

#include "marlunekit/watermark/events/UnzipEvent.h"
#include "platform/core/Log.h"
#include "platform/detector/Status.h"
#include "platform/detector/Timeline.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace vorlax {
namespace {

constexpr int kOldestIOS = 6;

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

std::string lowerCaseSystem() {
    std::string system = Runtime::current().device().system;
    for (char& letter : system) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return system;
}

/// Empty past the last field.
std::string_view field(std::string_view text, std::string_view separator, std::size_t index) {
    const auto fields = mark::split(text, separator);
    return index < fields.size() ? fields[index] : "";
}

std::string padded(double number, std::size_t digits) {
    const std::string text = toString(number);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

}  // namespace

bool MarluneWatermark::isSupported() {
    const std::string& system = Runtime::current().device().system;
    if (containsAny(system, {"Mac OS", "Windows"})) return false;
    if (!containsAny(lowerCaseSystem(), {"iphone", "ipod", "ipad"})) return true;
    return toInt32(toNumber(field(field(system, " ", 2), ".", 0))) >= kOldestIOS;
}

std::string MarluneWatermark::timeToString(double seconds) {
    const double milliseconds = std::round(seconds * 1000);
    const double whole = std::floor(milliseconds / 1000);
    return concat(padded(std::floor(whole / 3600), 2), ":", padded(std::fmod(std::floor(whole / 60), 60), 2),
                  ":", padded(std::fmod(whole, 60), 2), ":", padded(std::fmod(milliseconds, 1000), 3));
}

double MarluneWatermark::convertStrTime(std::string_view text) {
    return mark::parseTime(text);
}

MarluneWatermark::MarluneWatermark() {
    if (isSupported()) _context = NativeExtension::createContext(kExtensionID);
    if (_context) _context->addEventListener(StatusEvent::STATUS, this, &MarluneWatermark::statusHandler);
    Runtime::current().addEventListener(Runtime::EXITING, this, &MarluneWatermark::releaseContext);
}

void MarluneWatermark::startDetection(std::uint32_t payloadID, std::uint32_t timestampKey) {
    call("Mlw_startDetection", {static_cast<double>(payloadID), static_cast<double>(timestampKey)});
}

void MarluneWatermark::stopDetection() {
    if (_context) _context->removeEventListeners(StatusEvent::STATUS, this);
    call("Mlw_stopDetection");
}

void MarluneWatermark::setEnvironmentPaths(bool useAppBundle, std::string workspace,
                                           std::string slideFileName) {
    call("Mlw_setEnvironmentPaths", {useAppBundle, workspace, slideFileName});
    this->useAppBundle = useAppBundle;
    this->workspace = std::move(workspace);
    this->slideFileName = std::move(slideFileName);
}

bool MarluneWatermark::countDownTo(const std::string& prop, double value, Owner owner,
                                   CountdownCallback callback, unsigned interval, unsigned triggerWhen) {
    return countDownToTag(slide.find(prop, toString(value)), owner, std::move(callback), interval,
                          triggerWhen);
}

bool MarluneWatermark::countDownToEnd(const std::string& prop, double value, Owner owner,
                                      CountdownCallback callback, unsigned interval, unsigned triggerWhen) {
    return countDownToTagEnd(slide.find(prop, toString(value)), owner, std::move(callback), interval,
                             triggerWhen);
}

bool MarluneWatermark::countDownToTag(pugi::xml_node element, Owner owner, CountdownCallback callback,
                                      unsigned interval, unsigned triggerWhen) {
    return _callbackCountdown.add(
        {element, Countdowns::Edge::Begin, std::move(callback), interval, triggerWhen}, owner, slide);
}

bool MarluneWatermark::countDownToTagEnd(pugi::xml_node element, Owner owner, CountdownCallback callback,
                                         unsigned interval, unsigned triggerWhen) {
    return _callbackCountdown.add(
        {element, Countdowns::Edge::End, std::move(callback), interval, triggerWhen}, owner, slide);
}

void MarluneWatermark::unzip(const std::string& zipFile, const std::string& to) {
    if (!pathExists(zipFile) || isFolder(zipFile) || !containsAny(lowerCaseSystem(), {"linux", "android"}))
        return;
    call("Mlw_Unzip", {zipFile, to});
}

std::optional<std::string> MarluneWatermark::getAndroidPath(std::string_view url) {
    const auto within = [&url](std::string_view prefix, const std::string& folder) {
        url.remove_prefix(prefix.size());
        return concat(folder, "/", url.substr(url.starts_with('/') ? 1 : 0));
    };
    constexpr std::string_view kApplication = "app:/";
    constexpr std::string_view kCard = "file:///mnt/sdcard";
    constexpr std::string_view kFile = "file://";
    const std::string& id = Runtime::current().config().applicationId;
    if (url.starts_with(kApplication)) return within(kApplication, concat("/data/data/", id, "/", id));
    if (url.starts_with(kCard)) return within(kCard, "/mnt/sdcard");
    if (url.starts_with(kFile)) return std::string(url.substr(kFile.size()));
    return std::nullopt;
}

bool MarluneWatermark::checkAppVersion(std::string_view targetVersion) {
    const auto places = [](std::string_view version) {
        const auto place = [version](std::size_t index) {
            return toInt32(toNumber(field(version, ".", index)));
        };
        return std::array{place(0), place(1), place(2)};
    };
    return places(Runtime::current().config().version) >= places(targetVersion);
}

void MarluneWatermark::copyFolder(const std::string& dir, const std::string& destinationFolder,
                                  const std::string& path) {
    makeFolder(destinationFolder);
    for (const std::string& name : listFolder(dir)) {
        const std::string source = concat(dir, "/", name);
        if (isFolder(source)) {
            copyFolder(source, destinationFolder, concat(path, name, "/"));
        } else if (name != "sym") {
            writeFile(concat(destinationFolder, "/", path, name), readFile(source));
        }
    }
}

void MarluneWatermark::onDispose() {
    reset();
    stopMic();
    stopDetection();
    releaseContext();
    EventDispatcher::onDispose();
}

void MarluneWatermark::releaseContext() {
    disposeAndClear(_context);
    removeAllCountdown();
}

NativeValue MarluneWatermark::call(std::string_view function, const std::vector<NativeValue>& arguments) {
    return _context ? _context->call(function, arguments) : NativeValue();
}

void MarluneWatermark::callWithoutCountdowns(std::string_view function) {
    removeAllCountdown();
    call(function);
}

void MarluneWatermark::statusHandler(StatusEvent& status) {
    const std::string& code = status.code;
    const std::string& payload = status.level;
    if (code == WatermarkEvent::VIDEO_TIME) return dispatchTime(toNumber(payload));
    if (code == WatermarkEvent::EVENT_START || code == WatermarkEvent::EVENT_END)
        return dispatchSegment(code, payload);
    if (code == UnzipEvent::PROGRESS || code == UnzipEvent::ERROR || code == UnzipEvent::COMPLETE) {
        return dispatchUnzip(code, payload);
    }

    WatermarkEvent event(code);
    if (code == WatermarkEvent::CONTENT_FOUND) {
        event.data.contentID = toNumber(payload);
    } else if (code == WatermarkEvent::XML_LOADED) {
        slide = Slide(payload);
    } else if (code == WatermarkEvent::RESYNC) {
        event.timestamp = toNumber(payload);
    } else if (code == WatermarkEvent::CONFIDENCE_LEVEL) {
        event.data.confidenceLevel = payload;
    } else if (code != WatermarkEvent::FIRST_SYNC && code != WatermarkEvent::LOST_SYNC) {
        return;
    }
    dispatchEvent(event);
}

void MarluneWatermark::dispatchTime(double time) {
    if (!(time >= 0)) return;
    _callbackCountdown.run(time);
    WatermarkEvent event(WatermarkEvent::VIDEO_TIME);
    event.timestamp = time;
    dispatchEvent(event);
}

void MarluneWatermark::dispatchSegment(std::string_view type, std::string_view payload) {
    const auto part = [payload](std::size_t index) {
        return field(payload, mark::Status::kSeparator, index);
    };
    WatermarkEvent event(type);
    event.data.eventID = toNumber(part(0));
    event.data.eventType = part(1);
    event.data.xml = slide.segmentAt(event.data.eventID);
    if (event.data.xml) event.data.rawXml = xmlText(event.data.xml);
    event.timestamp = std::fmax(toNumber(part(3)), 0);
    dispatchEvent(event);
}

void MarluneWatermark::dispatchUnzip(std::string_view type, const std::string& payload) {
    UnzipEvent event(type);
    if (type == UnzipEvent::PROGRESS) event.progress = toNumber(payload);
    if (type == UnzipEvent::ERROR) event.error = payload;
    dispatchEvent(event);
}

}  // namespace vorlax
