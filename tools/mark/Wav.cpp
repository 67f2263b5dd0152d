/*
 * Turns PCM WAV files into floating-point samples and back, a stretch at a time. The reader's
 * constructor walks the chunks until the stream stands at the first sample, and each read carries
 * on from there. The writer puts out its header first, with sizes worked out from the promised
 * frame count, and gathers the samples in a draft that takes the final name only at `commit`. Both
 * convert through the same helpers for little-endian numbers and full scale.
 */
#include "tools/mark/Wav.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace mark {
namespace {

constexpr int kPcm = 1;
// With this tag the real format tag stands later in the chunk, at `kSubFormatOffset`.
constexpr int kExtensible = 0xFFFE;
constexpr int kFormatSize = 16;
constexpr int kSubFormatOffset = 24;
/// What a program that writes to a pipe gives as the size of its sound.
constexpr std::int64_t kUnknownSize = 0xFFFFFFFF;

// Runs from the last byte to the first, so that 34 12 gives 0x1234. The unsigned cast keeps bytes
// from 0x80 up from spreading their sign over the rest.
std::int64_t littleEndian(std::string_view bytes, std::size_t offset, int count) {
    std::int64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// A negative value comes out as two's complement cut to `count` bytes: -2 in two bytes is FE FF.
void appendLittleEndian(std::string& bytes, std::int64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

int frameSize(const WavFormat& format) {
    return format.channels * format.bytesPerSample;
}

// One more than the largest sample: 32768 for two bytes.
std::int64_t fullScale(const WavFormat& format) {
    return std::int64_t{1} << (8 * format.bytesPerSample - 1);
}

// The RIFF size covers all that follows its own field. As `body` starts at "WAVE", it is 36 bytes
// plus the sound.
std::string header(const WavFormat& format, std::int64_t dataSize) {
    std::string body = "WAVEfmt ";
    appendLittleEndian(body, kFormatSize, 4);
    appendLittleEndian(body, kPcm, 2);
    appendLittleEndian(body, format.channels, 2);
    appendLittleEndian(body, format.sampleRate, 4);
    appendLittleEndian(body, std::int64_t{format.sampleRate} * frameSize(format), 4);
    appendLittleEndian(body, frameSize(format), 2);
    appendLittleEndian(body, std::int64_t{8} * format.bytesPerSample, 2);
    body += "data";
    appendLittleEndian(body, dataSize, 4);

    std::string riff = "RIFF";
    appendLittleEndian(riff, std::ssize(body) + dataSize, 4);
    return riff + body;
}

}  // namespace

WavReader::WavReader(std::string path) : _path(std::move(path)), _file(_path, std::ios::binary) {
    std::error_code error;
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(_path, error));
    if (error || !_file) fail(error ? error.message() : "it cannot be opened");
    // A file too short for the RIFF header yields an empty string, so it is reported as no WAV
    // file rather than as cut short.
    const std::string riff = fileSize >= 12 ? readBytes(12) : "";
    if (!riff.starts_with("RIFF") || !riff.ends_with("WAVE")) fail("it is not a WAV file");

    // Ends only at the data chunk or with a throw. A file without one runs out of bytes in
    // `readBytes`.
    while (true) {
        const std::string chunk = readBytes(8);
        const std::int64_t bytesLeft = fileSize - _file.tellg();
        std::int64_t size = littleEndian(chunk, 4, 4);
        if (size == kUnknownSize) size = bytesLeft;
        if (size > bytesLeft) fail("it is cut short");

        if (chunk.starts_with("data")) {
            // The channel count is 0 until `readFormat` has accepted a format, so this also keeps
            // the division below from dividing by zero.
            if (_format.channels == 0) fail("it does not give its format");
            // An incomplete last frame is dropped: 4099 bytes of 16-bit stereo make 1024 frames.
            _framesLeft = size / frameSize(_format);
            return;
        }
        // Chunks are padded to an even length that `size` leaves out. The position is taken before
        // `readFormat` moves the stream, as that may read less than the whole chunk.
        const auto next = _file.tellg() + (size + size % 2);
        if (chunk.starts_with("fmt ")) readFormat(size);
        _file.seekg(next);
    }
}

// At the end of the sound it still answers one vector per channel, each of them empty.
Channels WavReader::read(std::int64_t frameCount) {
    frameCount = std::min(frameCount, _framesLeft);
    _framesLeft -= frameCount;
    const std::string bytes = readBytes(frameCount * frameSize(_format));
    const std::int64_t scale = fullScale(_format);

    Channels channels(_format.channels, std::vector<float>(frameCount));
    std::size_t offset = 0;
    for (std::int64_t frame = 0; frame < frameCount; ++frame) {
        for (auto& channel : channels) {
            const std::int64_t value = littleEndian(bytes, offset, _format.bytesPerSample);
            // Restores the sign: the XOR flips the top bit and the subtraction shifts the range
            // back down. For 16 bits, 0xFFFF becomes 0x7FFF - 0x8000 = -1.
            channel[frame] = static_cast<float>((value ^ scale) - scale) / static_cast<float>(scale);
            offset += _format.bytesPerSample;
        }
    }
    return channels;
}

std::string WavReader::readBytes(std::int64_t count) {
    std::string bytes(count, '\0');
    if (!_file.read(bytes.data(), count)) fail("it is cut short");
    return bytes;
}

void WavReader::readFormat(std::int64_t size) {
    if (size < kFormatSize) fail("it does not give its format");
    const std::string bytes = readBytes(std::min<std::int64_t>(size, kSubFormatOffset + 2));
    // An extensible chunk too short to hold the inner tag keeps the outer one, and so is refused
    // below as not PCM.
    const bool isExtended = littleEndian(bytes, 0, 2) == kExtensible && bytes.size() == kSubFormatOffset + 2;
    const std::int64_t channels = littleEndian(bytes, 2, 2);
    const std::int64_t rate = littleEndian(bytes, 4, 4);
    const std::int64_t bits = littleEndian(bytes, 14, 2);

    if (littleEndian(bytes, isExtended ? kSubFormatOffset : 0, 2) != kPcm) fail("its sound is not integer PCM");
    if (bits != 16 && bits != 24 && bits != 32) fail("its samples are not of 16, 24 or 32 bits");
    if (channels != 1 && channels != 2) fail("it is neither mono nor stereo");
    if (rate != 44100 && rate != 48000) fail("its sample rate is neither 44.1 nor 48 kHz");
    _format = {static_cast<int>(rate), static_cast<int>(channels), static_cast<int>(bits / 8)};
}

void WavReader::fail(const std::string& reason) const {
    throw std::runtime_error("cannot read " + _path + ": " + reason);
}

// `frameCount` must be the total that the calls of `write` will bring, because the header goes out
// here and is not touched again. The process id keeps two runs with the same target from sharing a
// draft.
WavWriter::WavWriter(std::string path, WavFormat format, std::int64_t frameCount)
    : _path(std::move(path)), _draftPath(_path + "." + std::to_string(getpid()) + ".part"), _format(format) {
    // The rename would replace a device or a pipe instead of writing to it.
    std::error_code ignored;
    const auto existing = std::filesystem::status(_path, ignored);
    if (exists(existing) && !is_regular_file(existing)) fail("it is not an ordinary file");

    _file.open(_draftPath, std::ios::binary);
    if (!_file) fail(std::strerror(errno));
    _file << header(format, frameCount * frameSize(format));
}

// After a successful `commit` the draft has already been renamed, so there is nothing left to
// remove.
WavWriter::~WavWriter() {
    std::error_code ignored;
    std::filesystem::remove(_draftPath, ignored);
}

// Needs at least one channel, and all of them as long as the first, which sets the number of
// frames.
void WavWriter::write(const Channels& channels) {
    const std::int64_t scale = fullScale(_format);
    std::string bytes;
    for (std::size_t frame = 0; frame < channels.front().size(); ++frame) {
        for (const auto& channel : channels) {
            const std::int64_t value = std::llrint(channel[frame] * static_cast<float>(scale));
            // A sample of 1.0 scales to 32768, which would wrap to -32768 in 16 bits; it is held
            // at 32767.
            appendLittleEndian(bytes, std::clamp(value, -scale, scale - 1), _format.bytesPerSample);
        }
    }
    if (!(_file << bytes)) fail(std::strerror(errno));
}

void WavWriter::commit() {
    // Closing writes out what is still buffered, so a full disk shows here, before the rename can
    // replace the target.
    _file.close();
    if (!_file || std::rename(_draftPath.c_str(), _path.c_str()) != 0) fail(std::strerror(errno));
}

void WavWriter::fail(const std::string& reason) const {
    throw std::runtime_error("cannot write " + _path + ": " + reason);
}

}  // namespace mark
