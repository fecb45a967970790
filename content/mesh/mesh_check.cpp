/*
 * Checks a generated mesh in stages and reports the first failure as text, with an enclosed-volume
 * measure beside it. Array sizes are compared first, because the vertex loop then reads normals
 * and colours at the same index as positions. Triangles come last: their indices are tested
 * against the vertex count before any position is fetched through them. Nothing is modified, and
 * an empty string means that every stage passed.
 */
#include "content/mesh/mesh_check.hpp"

#include <cmath>
#include <sstream>

namespace content {
namespace {

// Serves two tests: how far a normal's length may stray from 1, and how far its cosine with the
// face normal may fall below 1. A cosine of 0.999 allows about 2.6 degrees.
constexpr float kNormalTolerance = 1e-3f;
constexpr float kMinDoubleArea = 1e-7f;

bool Finite(const engine::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string FindMeshFault(const engine::MeshData& mesh, MeshCheckOptions options) {
    std::ostringstream fault;
    const size_t n = mesh.positions.size();
    if (mesh.normals.size() != n || mesh.colors.size() != n) {
        fault << "attribute counts differ: " << n << " positions, " << mesh.normals.size()
              << " normals, " << mesh.colors.size() << " colours";
        return fault.str();
    }
    if (!mesh.uvs.empty() && mesh.uvs.size() != n) return "uv count differs from vertex count";
    if (mesh.indices.empty()) return "no triangles";
    if (mesh.indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (size_t v = 0; v < n; ++v) {
        if (!Finite(mesh.positions[v])) {
            fault << "vertex " << v << " is not finite";
            return fault.str();
        }
        if (std::fabs(glm::length(mesh.normals[v]) - 1.0f) > kNormalTolerance) {
            fault << "normal " << v << " is not unit length";
            return fault.str();
        }
        const engine::Color& c = mesh.colors[v];
        if (glm::any(glm::lessThan(c, engine::Color(0.0f))) ||
            glm::any(glm::greaterThan(c, engine::Color(1.0f)))) {
            fault << "colour " << v << " is outside 0..1";
            return fault.str();
        }
    }
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (i[0] >= n || i[1] >= n || i[2] >= n) {
            fault << "triangle " << t / 3 << " indexes past the " << n << " vertices";
            return fault.str();
        }
        const engine::Vec3& a = mesh.positions[i[0]];
        const engine::Vec3 cross = glm::cross(mesh.positions[i[1]] - a, mesh.positions[i[2]] - a);
        const float doubleArea = glm::length(cross);
        // Written as a negated comparison so that a NaN area, which fails every comparison, is
        // also reported as degenerate. Passing it also keeps the division below away from zero.
        if (!(doubleArea > kMinDoubleArea)) {
            fault << "triangle " << t / 3 << " is degenerate";
            return fault.str();
        }
        if (!options.flat) continue;
        const engine::Vec3 faceNormal = cross / doubleArea;
        for (uint32_t k : i) {
            if (glm::dot(faceNormal, mesh.normals[k]) < 1.0f - kNormalTolerance) {
                fault << "triangle " << t / 3 << " winds against its normals";
                return fault.str();
            }
        }
    }
    return {};
}

// Indices must already be in range, since they are not tested here. A trailing incomplete triangle
// is ignored.
float SignedVolume(const engine::MeshData& mesh) {
    double volume = 0.0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a(mesh.positions[mesh.indices[t]]);
        const glm::dvec3 b(mesh.positions[mesh.indices[t + 1]]);
        const glm::dvec3 c(mesh.positions[mesh.indices[t + 2]]);
        // Signed volume of the tetrahedron from the origin to this triangle. On a closed mesh the
        // parts outside the solid cancel, so the origin need not lie inside.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

}  // namespace content
