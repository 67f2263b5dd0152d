/*
 * Reads an MP3 through mpg123 as stereo floats, addressed by frame. The position after the last
 * read is remembered, so that reading straight on needs no seek.
 */
#include "platform/sound/Mp3Stream.h"

#include <mpg123.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {

Mp3Stream::Mp3Stream(const std::string& path) : _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* decoder = _decoder.get();
    if (!decoder) throw std::runtime_error(path + ": no MP3 decoder");
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_param(decoder, MPG123_FORCE_RATE, kSampleRate, 0);
    // Clears the accepted formats, so that the one added next is the only output mpg123 may
    // choose.
    mpg123_format_none(decoder);
    mpg123_format(decoder, kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if (mpg123_open(decoder, path.c_str()) != MPG123_OK) {
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    // Fetching the format makes mpg123 read up to the first audio header. If that fails, the
    // length stays 0 and the next check rejects the file.
    if (mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK) _length = mpg123_length(decoder);
    if (_length <= 0) throw std::runtime_error(path + ": not an MP3 file");
}

std::size_t Mp3Stream::read(std::int64_t position, std::span<float> samples) {
    if (position != _position && mpg123_seek(_decoder.get(), position, SEEK_SET) < 0) return 0;
    std::size_t bytes = 0;
    mpg123_read(_decoder.get(), samples.data(), samples.size_bytes(), &bytes);
    // The byte count decides, not the status, so a partial read still counts. A frame takes 2 * 4
    // bytes: 4096 bytes are 512 frames.
    const std::size_t frames = bytes / (kChannels * sizeof(float));
    _position = position + static_cast<std::int64_t>(frames);
    return frames;
}

}  // namespace platform
