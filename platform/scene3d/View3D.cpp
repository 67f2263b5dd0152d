/*
 * Draws textured, optionally lit rectangles into the stage's GL context with a single shader
 * program. For each frame the 2D batcher is flushed first, then camera and light are set once, and
 * then each mesh binds its textures and sends its faces one by one. A face has no vertex data: its
 * centre, half edges and tiling go in as uniforms, and the vertex shader makes the corners from
 * the vertex number. Drawing a mesh therefore relies on the program that `prepare` has put in use.
 */
#include "platform/scene3d/View3D.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gpu/Batcher.h"
#include "platform/gpu/GpuContext.h"

namespace platform {
namespace {

// Depths in scene units, measured along the line of sight; whatever lies outside them is clipped.
constexpr float kNear = 4;
constexpr float kFar = 12000;

// A scene has a handful of faces, so each is drawn from uniforms alone, with no vertex buffer.
constexpr const char* kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 centre, right, up;
uniform vec2 tiles;
out vec3 position;
out vec2 uv;
void main() {
    vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2);
    uv = corner * tiles;
    position = centre + right * (2.0 * corner.x - 1.0) + up * (1.0 - 2.0 * corner.y);
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Blinn-Phong.
constexpr const char* kFragmentShader = R"(
uniform sampler2D diffuseMap, specularMap, normalMap;
uniform bool lit;
uniform mat3 faceAxes;
uniform vec3 eye, toLight, lightColor, ambientColor;
in vec3 position;
in vec2 uv;
out vec4 result;
const float gloss = 40.0;
void main() {
    vec3 color = texture(diffuseMap, uv).rgb;
    if (lit) {
        vec3 normal = normalize(faceAxes * (texture(normalMap, uv).xyz * 2.0 - 1.0));
        float facing = max(dot(normal, toLight), 0.0);
        vec3 halfway = normalize(toLight + normalize(eye - position));
        float shine = pow(max(dot(normal, halfway), 0.0), gloss) * smoothstep(0.0, 0.2, facing);
        // Light adds up as the square of these values; a plain sum would burn out and turn gold green.
        color *= sqrt(ambientColor * ambientColor + lightColor * lightColor * facing);
        color += lightColor * shine * texture(specularMap, uv).r;
    }
    result = vec4(color, 1.0);
})";

glm::vec3 toGlm(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

// Brings byte channels to the range from 0 to `strength`: a channel of 255 at strength 0.5 gives
// 0.5.
glm::vec3 toGlm(Color color, double strength) {
    const Pixel pixel = Pixel::opaque(color);
    return glm::vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(strength / 255);
}

void set(const Program& program, const char* name, const glm::vec3& value) {
    glUniform3fv(program.uniform(name), 1, glm::value_ptr(value));
}

// Selects the unit before binding, since GL binds a texture to the active unit. The result is
// false for a null texture, but sampler and active unit have changed by then all the same.
bool bindMap(const Program& program, const char* name, GLint unit, const Ref<Texture>& texture) {
    glUniform1i(program.uniform(name), unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    return texture && texture->bind(Smoothing::Bilinear, false);
}

}  // namespace

void View3D::render() {
    _meshes.sweep();
    if (!_gpu.isDrawing()) return;
    // What the batcher still holds was asked for before this scene, so it has to be drawn before
    // the meshes and before the GL state changes.
    _gpu.batcher().flush();
    prepare();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    _meshes.forEach([this](const Mesh& mesh) { draw(mesh); });
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Sets what the meshes of a frame share. The light's direction is reversed and brought to length
// 1, because the shader wants the way towards the light: (0, 0, 2) becomes (0, 0, -1). It must not
// be a zero vector, which cannot be normalized.
void View3D::prepare() {
    // Made by the first frame that is really drawn, when the context is ready, and kept for later
    // ones.
    if (!_program) _program.emplace(kVertexShader, kFragmentShader);
    const Program& program = *_program;
    program.use();
    // The vertex shader reads no attributes, so any vertex array that is still bound is put aside.
    glBindVertexArray(0);

    const Rectangle& stage = _gpu.backBuffer().area;
    const glm::vec3 eye = toGlm(_camera->position());
    // Both matrices are the left-handed kind, to match a z that grows away from the viewer. The
    // product applies the right-hand one first: world to camera, then camera to clip space.
    const glm::mat4 viewProjection =
        glm::perspectiveLH_NO(glm::radians(static_cast<float>(_camera->fieldOfView)),
                              static_cast<float>(stage.width / stage.height), kNear, kFar) *
        glm::lookAtLH(eye, glm::vec3(0), glm::vec3(0, 1, 0));
    glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    set(program, "eye", eye);
    set(program, "toLight", -glm::normalize(toGlm(light.direction)));
    set(program, "lightColor", toGlm(light.color, light.diffuse));
    set(program, "ambientColor", toGlm(light.ambientColor, light.ambient));
}

void View3D::draw(const Mesh& mesh) {
    const Program& program = *_program;
    const Material& material = mesh.material();
    // Lighting needs both maps. `&&` stops at a missing normal map, and the shader then never
    // samples the other one.
    glUniform1i(program.uniform("lit"), bindMap(program, "normalMap", 2, material.normals) &&
                                            bindMap(program, "specularMap", 1, material.specular));
    // Last, which leaves unit 0 active for the batcher.
    if (!bindMap(program, "diffuseMap", 0, material.diffuse)) return;

    // Reduced while still a double, so that an angle that has grown for a long time stays exact:
    // 36000090 becomes 90, though a float cannot hold the large value itself.
    const auto degrees = static_cast<float>(std::fmod(mesh.rotationY, 360));
    const glm::mat3 turn(glm::rotate(glm::mat4(1), glm::radians(degrees), glm::vec3(0, 1, 0)));
    for (const Mesh::Face& face : mesh.faces()) {
        const glm::vec3 right = turn * toGlm(face.right);
        const glm::vec3 up = turn * toGlm(face.up);
        // The columns carry the x, y and z of a normal map to the face's right, up and outward
        // directions. The order in `cross` matters: right cross up would point into the body and
        // light it from behind.
        const glm::mat3 axes(glm::normalize(right), glm::normalize(up),
                             glm::normalize(glm::cross(up, right)));
        set(program, "centre", toGlm({mesh.x, mesh.y, mesh.z}) + turn * toGlm(face.centre));
        set(program, "right", right);
        set(program, "up", up);
        glUniformMatrix3fv(program.uniform("faceAxes"), 1, GL_FALSE, glm::value_ptr(axes));
        glUniform2f(program.uniform("tiles"), static_cast<float>(face.tiles.x),
                    static_cast<float>(face.tiles.y));
        // Vertices 0 to 3 become top left, bottom left, top right and bottom right. Seen from the
        // front that winds counter-clockwise, GL's default for a front face, so culling removes
        // only faces seen from behind.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

}  // namespace platform
