/*
 * Collects quads on the CPU, copies each run into a ring of vertex memory and draws it with one
 * indexed call. Whatever changes the brush, surface or program flushes first, since waiting quads
 * must be drawn with the brush and surface they were added under. Blur and recolour passes skip
 * the gathering and submit one quad with a program of their own.
 */
#include "platform/gpu/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

// Four corners each make 8192 vertices, so the highest index, 8191, fits in 16 bits.
constexpr std::size_t kQuadsPerCall = 2048;
constexpr std::size_t kRingBytes = 32768 * sizeof(QuadVertices);
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 1, 3, 2};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
uniform vec4 projection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texCoords;
    tint = color;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

constexpr const char* kPlainShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

// The bias keeps pictures with mipmaps crisp.
constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv, -0.5) * tint; })";

// The shader below repeats this number as a literal, so the two must change together.
constexpr int kBlurTaps = 4;
constexpr const char* kBlurShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform vec2 taps[4];
in vec2 uv;
out vec4 result;
void main() {
    vec4 sum = texture(picture, uv);
    float total = 1.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = texel * taps[i].x;
        sum += (texture(picture, uv + offset) + texture(picture, uv - offset)) * taps[i].y;
        total += 2.0 * taps[i].y;
    }
    result = sum / total;
})";

// The matrix applies to colours without their alpha, so alpha is divided out first and multiplied
// back after the clamp. The lower bound keeps a fully transparent texel from dividing by zero.
constexpr const char* kRecolorShader = R"(
uniform sampler2D picture;
uniform mat4 factors;
uniform vec4 offsets;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 color = texture(picture, uv);
    color.rgb /= max(color.a, 0.001);
    color = clamp(color * factors + offsets, 0.0, 1.0);
    result = vec4(color.rgb * color.a, color.a) * tint;
})";

// The factors expect colours already multiplied by alpha: in Normal mode, half-covering red (0.5,
// 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5).
void setBlending(BlendMode mode) {
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::None: return glDisable(GL_BLEND);
        case BlendMode::Auto:
        case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Add: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case BlendMode::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void describeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Offset and weight of each tap. A tap lies between two texels, so that smoothing reads both at once.
std::array<float, 2 * kBlurTaps> gaussianTaps(double sigma) {
    const auto weight = [sigma](int texel) { return std::exp(-texel * texel / (2 * sigma * sigma)); };
    std::array<float, 2 * kBlurTaps> taps{};
    // At a sigma of 1, texels 1 and 2 weigh 0.607 and 0.135, so the first tap lies at 1.18 with
    // weight 0.742. The four taps cover texels 1 to 8 on either side.
    for (int near = 1; near < 2 * kBlurTaps; near += 2) {
        const double both = weight(near) + weight(near + 1);
        // A tiny sigma rounds both weights to 0. Dividing by their sum would give NaN, and the
        // remaining taps can stay at 0.
        if (!(both > 0)) break;
        taps[near - 1] = static_cast<float>(near + weight(near + 1) / both);
        taps[near] = static_cast<float>(both);
    }
    return taps;
}

}  // namespace

Batcher::Batcher()
    : _textured(kVertexShader, kTexturedShader), _plain(kVertexShader, kPlainShader), _quads(kQuadsPerCall) {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const GLushort corner : kQuadIndices)
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glBindVertexArray(_layout.name());
    // The vertex array records this binding, so it has to be bound first; binding it again in
    // `submit` brings the indices back. It does not record the array buffer's binding, which
    // `submit` therefore repeats.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBufferData(GL_ARRAY_BUFFER, kRingBytes, nullptr, GL_STREAM_DRAW);
}

void Batcher::setSurface(const Surface& surface) {
    flush();
    _surface = surface;
    _surface.bind();
}

void Batcher::clear(Pixel color) {
    flush();
    glClearColor(color.r / 255.F, color.g / 255.F, color.b / 255.F, color.a / 255.F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::flush() {
    // Zeroed before the early returns, so quads whose texture cannot be bound are dropped and do
    // not reappear in the next run.
    const std::size_t count = std::exchange(_count, 0);
    if (count == 0) return;
    if (_brush.texture && !_brush.texture->bind(_brush.smoothing, _brush.wrap)) return;
    use(_brush.texture ? _textured : _plain, _brush.blendMode);
    submit(_quads.data(), count);
}

void Batcher::drawBlurred(const RenderTarget& source, Point axis, double sigma) {
    flush();
    if (!_blur) _blur.emplace(kVertexShader, kBlurShader);
    use(*_blur, BlendMode::None);
    // Uniforms go to the program in use, so these calls must follow `use`. Tap offsets count
    // texels, and dividing the axis by the source's size turns them into texture coordinates.
    glUniform2f(_blur->uniform("texel"), static_cast<float>(axis.x / source.width),
                static_cast<float>(axis.y / source.height));
    glUniform2fv(_blur->uniform("taps"), kBlurTaps, gaussianTaps(sigma).data());
    glBindTexture(GL_TEXTURE_2D, source.texture.name());
    const QuadVertices quad = quadOver(_surface.area);
    submit(&quad, 1);
}

void Batcher::drawRecolored(const RenderTarget& source, const Rectangle& area, const ColorMatrix& matrix,
                            double alpha, BlendMode blendMode) {
    flush();
    std::array<float, 16> factors{};
    std::array<float, 4> offsets{};
    // Each row of factors becomes a column in the shader, where vector times matrix takes the dot
    // product with each column. Offsets shrink to the shader's range of 0 to 1: 51 becomes 0.2.
    for (std::size_t row = 0; row < 4; ++row) {
        std::copy_n(&matrix[5 * row], 4, &factors[4 * row]);
        offsets[row] = static_cast<float>(matrix[5 * row + 4] / 255);
    }
    if (!_recolor) _recolor.emplace(kVertexShader, kRecolorShader);
    use(*_recolor, blendMode);
    glUniformMatrix4fv(_recolor->uniform("factors"), 1, GL_FALSE, factors.data());
    glUniform4fv(_recolor->uniform("offsets"), 1, offsets.data());
    glBindTexture(GL_TEXTURE_2D, source.texture.name());
    QuadVertices quad = quadOver(area);
    for (Vertex& vertex : quad) vertex.color = faded(vertex.color, alpha);
    submit(&quad, 1);
}

// Also reached with an unchanged brush when the buffer is full. The flush reads the old brush, so
// it must come before the assignment.
void Batcher::startRun(const Brush& brush) {
    flush();
    _brush = brush;
}

void Batcher::use(const Program& program, BlendMode blendMode) const {
    // Maps the area onto -1 to 1. For x from 0 to 800 the scale is 0.0025 and the offset -1, so
    // 600 lands at 0.5.
    const Rectangle& area = _surface.area;
    const Point scale{2 / area.width, (_surface.bottomUp ? -2 : 2) / area.height};
    program.use();
    glUniform4f(program.uniform("projection"), static_cast<float>(scale.x), static_cast<float>(scale.y),
                static_cast<float>(-area.centre().x * scale.x),
                static_cast<float>(-area.centre().y * scale.y));
    setBlending(blendMode);
}

void Batcher::submit(const QuadVertices* quads, std::size_t count) {
    glBindVertexArray(_layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());

    // Each call takes a fresh stretch of one ring, so only starting over has to wait for the GPU.
    const std::size_t bytes = count * sizeof(QuadVertices);
    if (_ringOffset + bytes > kRingBytes) _ringOffset = 0;
    const GLbitfield access = GL_MAP_WRITE_BIT | (_ringOffset > 0 ? GL_MAP_UNSYNCHRONIZED_BIT : 0);
    void* stretch = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(_ringOffset),
                                     static_cast<GLsizeiptr>(bytes), access);
    if (!stretch) return;
    std::memcpy(stretch, quads, bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);

    // The attributes point at the stretch just written, so the indices can count from 0 in each
    // call.
    describeAttribute(0, 2, GL_FLOAT, _ringOffset + offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, _ringOffset + offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, _ringOffset + offsetof(Vertex, color));
    _ringOffset += bytes;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace platform
