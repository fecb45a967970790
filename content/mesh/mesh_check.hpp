#pragma once
// Sanity checks for generated meshes: used by the tests and by anything that
// takes a mesh from outside the generators.
#include <string>

#include "engine/render/mesh.hpp"

namespace content {

struct MeshCheckOptions {
    // Flat-shaded meshes must have each vertex normal equal to its face normal,
    // which also proves the winding matches the normals.
    bool flat = true;
};

// Empty when the mesh is sound, otherwise the first fault found, in words.
std::string FindMeshFault(const engine::MeshData& mesh, MeshCheckOptions options = {});

// Volume enclosed by the triangles, positive when they face outward. A part
// built inside out, or mirrored without flipping its winding, shows up here.
float SignedVolume(const engine::MeshData& mesh);

}  // namespace content
