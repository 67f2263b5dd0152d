/*
 * Turns OBJ text into a flat list of triangle corners. The tinyobj reader splits the text into
 * faces, then each corner's indices are looked up in the arrays that all shapes share. A failure
 * leaves as a `runtime_error` that starts with the file name.
 */
#include "platform/scene3d/Model.h"

#include <tiny_obj_loader.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

namespace {

/// The reader's index for something that a corner leaves out.
constexpr int kAbsent = -1;

/// The reader only warns of an index that points at nothing, hence `at`.
Vector3 vectorAt(const std::vector<tinyobj::real_t>& values, std::size_t index) {
    // Three numbers to a vector: index 2 reads elements 6, 7 and 8.
    return {values.at(3 * index), values.at(3 * index + 1), values.at(3 * index + 2)};
}

Model::Corner cornerAt(const tinyobj::attrib_t& values, const tinyobj::index_t& index) {
    Model::Corner corner{.position = vectorAt(values.vertices, index.vertex_index)};
    if (index.normal_index != kAbsent) corner.normal = vectorAt(values.normals, index.normal_index);
    if (index.texcoord_index != kAbsent) {
        // Two numbers to a pair, so index 5 reads elements 10 and 11.
        const std::size_t first = 2 * static_cast<std::size_t>(index.texcoord_index);
        corner.texCoords = {values.texcoords.at(first), values.texcoords.at(first + 1)};
    }
    return corner;
}

}  // namespace

Model Model::parse(std::string_view text, std::string_view fileName) {
    const auto failure = [fileName](std::string_view reason) {
        // Keeps the first line of the reason; without a line break `find` gives `npos` and the
        // whole text stays.
        return std::runtime_error(concat(fileName, ": ", reason.substr(0, reason.find('\n'))));
    };
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(std::string(text), "")) throw failure(reader.Error());

    Model model;
    try {
        for (const tinyobj::shape_t& shape : reader.GetShapes()) {
            for (const tinyobj::index_t& index : shape.mesh.indices)
                model.corners.push_back(cornerAt(reader.GetAttrib(), index));
        }
    } catch (const std::out_of_range&) {
        throw failure("a face names a vertex that is not there");
    }
    if (model.corners.empty()) throw failure("the model has no faces");
    return model;
}

}  // namespace platform
