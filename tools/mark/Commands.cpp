/*
 * Marks a WAV recording with a watermark, and plays a recording to the detector to print what it
 * reports. Both commands take their keys from the application folder's settings. `embed` streams
 * blocks through one `Embedder` per channel into the target. `detect` presents the file as a
 * microphone: the detector pulls sound from it, and the position in the file serves as the clock.
 */
#include "tools/mark/Commands.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "platform/detector/Detector.h"
#include "platform/detector/MicrophoneEar.h"
#include "platform/sound/Wav.h"
#include "tools/mark/Embedder.h"

namespace mark {
namespace {

using platform::Channels;
using platform::WavFormat;
using platform::WavReader;
using platform::WavWriter;

constexpr int kFramesPerRead = 1 << 16;
// Each read covers 10 ms, which is 480 frames at 48000 Hz.
constexpr int kMicrophoneReadsPerSecond = 100;

Keys packagedKeys(const std::string& appFolder) {
    const std::string path = appFolder + "/xml/settings.xml";
    pugi::xml_document settings;
    // The result needs no check of its own: a file that cannot be loaded leaves no matching node,
    // and the error below covers both cases.
    settings.load_file(path.c_str());
    const pugi::xml_node keys = settings.select_node("//marlune[@payloadID and @timestampKey]").node();
    if (!keys) throw std::runtime_error("cannot read the watermark's keys from " + path);
    return {keys.attribute("payloadID").as_uint(), keys.attribute("timestampKey").as_uint()};
}

/// On one line. A programme without a packaged timeline gets an empty one, so that its time is still
/// followed.
std::string packagedTimeline(const std::string& appFolder, const std::string& contentId) {
    pugi::xml_document timeline;
    if (!timeline.load_file(fmt::format("{}/watermarkFiles/{}.xml", appFolder, contentId).c_str()))
        return "<xml/>";
    std::ostringstream text;
    timeline.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// Only borrows the reader, since `detect` also watches it to tell the time and to see the end.
class RecordingMicrophone : public platform::Microphone {
public:
    explicit RecordingMicrophone(WavReader& recording) : _recording(recording) {}

    int sampleRate() const override { return _recording.format().sampleRate; }

    bool read(std::vector<float>& samples) override {
        const Channels channels = _recording.read(sampleRate() / kMicrophoneReadsPerSecond);
        for (std::size_t i = 0; i < channels.front().size(); ++i) {
            // With one channel, front and back are the same, and the average leaves the sample as
            // it was. Stereo is mixed down to mono.
            samples.push_back((channels.front()[i] + channels.back()[i]) / 2);
        }
        // Stays true at the end of the recording too; the loop in `detect` stops by `framesLeft`.
        return true;
    }

private:
    WavReader& _recording;
};

void checkFitsFormat(const WavReader& programme, std::int64_t contentId, double start) {
    if (contentId < 0 || contentId >= kContentIdCount) {
        throw std::runtime_error(fmt::format("the content id must be from 0 to {}", kContentIdCount - 1));
    }
    // Written as a negation so that NaN is refused as well; `start < 0` would let it through.
    if (!(start >= 0)) throw std::runtime_error("the start must be 0 seconds or more");
    // A start of 60 s and 480000 frames at 48000 Hz give an end of 70 s.
    const double end = start + static_cast<double>(programme.framesLeft()) / programme.format().sampleRate;
    if (end > kLongestProgrammeSeconds) {
        throw std::runtime_error(
            fmt::format("the programme runs to {:.1f} s, but the mark holds only {:.1f} s", end,
                        kLongestProgrammeSeconds));
    }
}

}  // namespace

void embed(const std::string& appFolder, const std::string& source, const std::string& target,
           std::int64_t contentId, double start) {
    WavReader reader(source);
    // Comes before the writer is made, so a refused request does not touch the target.
    checkFitsFormat(reader, contentId, start);
    const WavFormat format = reader.format();
    const Code code(packagedKeys(appFolder));
    // Every channel carries the same noise under its own sound, so the marks add up in a room or a downmix.
    std::vector embedders(format.channels,
                          Embedder(code, static_cast<int>(contentId), start, format.sampleRate));

    // The length is taken before the first read, while `framesLeft` still counts the whole
    // recording.
    WavWriter writer(target, format, reader.framesLeft());
    Channels channels(format.channels);
    while (reader.framesLeft() > 0) {
        channels = reader.read(kFramesPerRead);
        // An embedder holds samples back between calls, so each channel needs its own. It returns
        // whole stretches only: the first five full blocks give nothing, and the sixth gives
        // 392704 frames.
        for (int i = 0; i < format.channels; ++i) channels[i] = embedders[i].push(channels[i]);
        writer.write(channels);
    }
    // Releases what the embedders still hold, which brings the output to exactly as many frames as
    // were read. Only then is the file committed.
    for (int i = 0; i < format.channels; ++i) channels[i] = embedders[i].finish();
    writer.write(channels);
    writer.commit();
}

void detect(const std::string& appFolder, const std::string& source, std::ostream& out) {
    WavReader reader(source);
    // `length` is captured before anything is read, so after 96000 frames at 48000 Hz this gives 2
    // s, however fast the file is really processed.
    const auto seconds = [&reader, length = reader.framesLeft()] {
        return static_cast<double>(length - reader.framesLeft()) / reader.format().sampleRate;
    };
    // The ear and its microphone pass to the detector, but `reader` stays here. It is declared
    // first so that it outlives them.
    Detector detector([&](Keys keys) {
        return std::make_unique<MicrophoneEar>(std::make_unique<RecordingMicrophone>(reader), keys,
                                               MicrophoneEar::Work::Inline, seconds);
    });

    using platform::StatusEvent;
    detector.addEventListener<StatusEvent>(StatusEvent::STATUS, &detector, [&](const StatusEvent& status) {
        out << fmt::format("{:.3f} {} {}\n", seconds(), status.code, status.level);
        if (status.code != Status::CONTENT_FOUND) return;
        // The content id arrives in `status.level` and selects the timeline. The text has to be
        // handed over before the call that loads it.
        detector.call("Mlw_setXmlData", {packagedTimeline(appFolder, status.level)});
        detector.call("Mlw_loadXmlData");
    });
    const Keys keys = packagedKeys(appFolder);
    // A double holds every 32-bit key exactly.
    detector.call("Mlw_startDetection",
                  {static_cast<double>(keys.payloadID), static_cast<double>(keys.timestampKey)});
    while (reader.framesLeft() > 0) detector.poll();
    detector.dispose();
    platform::Object::collect();
}

}  // namespace mark
