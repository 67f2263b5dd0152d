/*
 * Parses a KTX file from front to back through a reader that throws when the bytes run short. The
 * header is checked before the levels are read, and each level's size must match what the
 * picture's dimensions call for. Uploading is a separate step that passes the stored levels on
 * unchanged.
 */
#include "platform/gpu/CompressedPicture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr std::string_view kSignature = "\xABKTX 11\xBB\r\n\x1A\n";
constexpr std::uint32_t kByteOrderMark = 0x04030201;
constexpr std::uint32_t kMaxSide = 16384;
constexpr int kBlockSide = 4;

// Holds and hands out views only, so the file's bytes and name must outlive the reader.
class KtxReader {
public:
    KtxReader(std::string_view bytes, std::string_view fileName) : _rest(bytes), _fileName(fileName) {
        require(take(kSignature.size()) == kSignature, "not a KTX file");
        // This word is still read as little-endian. Bytes 01 02 03 04 then give the expected mark,
        // and any other value makes the later words big-endian.
        _bigEndian = word() != kByteOrderMark;
    }

    std::string_view take(std::size_t count) {
        require(count <= _rest.size(), "the file is cut short");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    void skipWords(std::size_t count) { take(count * sizeof(std::uint32_t)); }

    std::uint32_t word() {
        const std::string_view bytes = take(4);
        std::uint32_t value = 0;
        // Takes the most significant byte first in either order. The cast keeps bytes from 0x80 up
        // from being sign-extended over the bits already gathered.
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[_bigEndian ? i : 3 - i]);
        return value;
    }

    void require(bool holds, std::string_view otherwise) const {
        if (!holds) throw std::runtime_error(concat(_fileName, ": ", otherwise));
    }

private:
    std::string_view _rest;
    std::string_view _fileName;
    bool _bigEndian = false;
};

/// 0 for a format that is not ETC2.
std::size_t bytesPerBlock(unsigned format) {
    switch (format) {
        case GL_COMPRESSED_RGB8_ETC2:
        case GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2: return 8;
        case GL_COMPRESSED_RGBA8_ETC2_EAC: return 16;
        default: return 0;
    }
}

int sideAt(int fullSide, int level) {
    return std::max(fullSide >> level, 1);
}

std::size_t levelBytes(const CompressedPicture& picture, int level) {
    // Rounds up to whole blocks: 10 by 6 pixels take 3 by 2 blocks, or 96 bytes at 16 bytes each.
    const auto blocks = [level](int side) { return (sideAt(side, level) + kBlockSide - 1) / kBlockSide; };
    return bytesPerBlock(picture.format) * blocks(picture.width) * blocks(picture.height);
}

}  // namespace

CompressedPicture CompressedPicture::decodeKtx(std::string_view bytes, std::string_view fileName) {
    KtxReader in(bytes, fileName);
    in.skipWords(3);  // The type, type size and format of uncompressed pixels.
    const std::uint32_t format = in.word();
    in.skipWords(1);  // The base format.
    const std::uint32_t width = in.word(), height = in.word(), depth = in.word();
    const std::uint32_t layers = in.word(), faces = in.word(), levelCount = std::max(in.word(), 1U);
    in.take(in.word());  // The metadata.

    const std::uint32_t longSide = std::max(width, height);
    in.require(bytesPerBlock(format) > 0, "the picture is not in ETC2");
    in.require(depth == 0 && layers == 0 && faces == 1, "not a single 2D picture");
    in.require(width > 0 && height > 0 && longSide <= kMaxSide, "the picture's size is absurd");
    // Halving 256 down to 1 gives 9 levels, which is the bit width of 256.
    in.require(std::cmp_less_equal(levelCount, std::bit_width(longSide)), "too many mip-maps");

    CompressedPicture picture{static_cast<int>(width), static_cast<int>(height), format, {}};
    for (int level = 0; std::cmp_less(level, levelCount); ++level) {
        // Block data comes in multiples of 8 bytes, so there is no padding to skip before the next
        // level's size.
        const std::size_t size = in.word();
        in.require(size == levelBytes(picture, level), "the data does not fit the picture's size");
        picture.levels.emplace_back(in.take(size));
    }
    return picture;
}

void CompressedPicture::upload() const {
    const int count = static_cast<int>(levels.size());
    for (int level = 0; level < count; ++level) {
        glCompressedTexImage2D(GL_TEXTURE_2D, level, format, sideAt(width, level), sideAt(height, level), 0,
                               static_cast<GLsizei>(levels[level].size()), levels[level].data());
    }
    // Without this limit, a texture whose mip-maps stop early would count as incomplete when
    // sampled with mip-maps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
}

}  // namespace platform
