#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace mark {

struct WavFormat {
    int sampleRate = 48000;
    int channels = 1;
    int bytesPerSample = 2;
};

/// A stretch of sound: the samples of each channel, from -1 to 1.
using Channels = std::vector<std::vector<float>>;

/// Reads mono or stereo PCM of 16, 24 or 32 bits at 44.1 or 48 kHz, piece by piece.
/// Anything else throws `std::runtime_error`, naming the file and the reason.
class WavReader {
public:
    explicit WavReader(std::string path);

    const WavFormat& format() const { return _format; }
    std::int64_t framesLeft() const { return _framesLeft; }
    /// The next `frameCount` samples of each channel, or as many as are left.
    Channels read(std::int64_t frameCount);

private:
    std::string readBytes(std::int64_t count);
    void readFormat(std::int64_t size);
    [[noreturn]] void fail(const std::string& reason) const;

    std::string _path;
    std::ifstream _file;
    WavFormat _format{.channels = 0};
    std::int64_t _framesLeft = 0;
};

/// Writes beside `path`, and moves the file there at `commit`. Dropped before that, it leaves nothing behind.
class WavWriter {
public:
    WavWriter(std::string path, WavFormat format, std::int64_t frameCount);
    ~WavWriter();

    void write(const Channels& channels);
    void commit();

private:
    [[noreturn]] void fail(const std::string& reason) const;

    std::string _path;
    std::string _draftPath;
    WavFormat _format;
    std::ofstream _file;
};

}  // namespace mark
