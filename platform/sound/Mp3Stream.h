#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace platform {

/// An MP3 file, decoded piece by piece into the mixer's format, without the encoder's padding at either end.
class Mp3Stream {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Reads only the header. Throws `std::runtime_error`, naming the file and the reason.
    explicit Mp3Stream(const std::string& path);

    /// In frames. An estimate for a file without a gapless header.
    std::int64_t length() const { return _length; }

    /// Decodes from the frame `position` on and returns the frames written: too few at the end of the file,
    /// or where it is damaged beyond recovery.
    std::size_t read(std::int64_t position, std::span<float> samples);

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
    std::int64_t _length = 0;
    std::int64_t _position = 0;
};

}  // namespace platform
