/*
 * Builds box, sphere, quad and plane meshes as plain CPU data and joins meshes into larger ones.
 * The flat shapes are put together from AddFace, which gives each face four vertices of its own so
 * that edges stay hard; the sphere shares vertices between neighbouring cells instead. Corner
 * order decides which side is the front, so it has to agree with the normals.
 */
#include "engine/render/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Appends a four-corner face a, b, c, d wound so that its front is outward.
void AddFace(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Color& color) {
    // The first three corners give the normal, so they must not lie on one line, and d must lie in
    // their plane. The face is split along the diagonal from a to c.
    const auto base = static_cast<uint32_t>(m.positions.size());
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const Vec3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(normal);
        m.colors.push_back(color);
    }
    m.uvs.insert(m.uvs.end(), {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

MeshData MakeBoxMesh(const Vec3& size, const Color& color) {
    MeshData m;
    const Vec3 h = size * 0.5f;
    // Each face listed so cross(b - a, c - a) points away from the centre.
    AddFace(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, color);
    AddFace(m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, color);
    AddFace(m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, color);
    AddFace(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, color);
    AddFace(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, color);
    AddFace(m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, color);
    return m;
}

// Both counts must be at least 1, since they are divisors. Each ring repeats its first point at
// the end, because the texture seam needs u = 0 and u = 1 at the same place. With inward set, both
// normals and winding turn to the inside.
MeshData MakeSphereMesh(float radius, int segments, int rings, bool inward, const Color& color) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * 3.14159265f;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * 6.2831853f;
            const Vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                         std::sin(polar) * std::sin(azimuth));
            m.positions.push_back(n * radius);
            m.normals.push_back(inward ? -n : n);
            m.colors.push_back(color);
            m.uvs.emplace_back(u, 1.0f - v);
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // With 16 segments a row holds 17 vertices, so r = 1, s = 2 gives a = 19, b = 36, c =
            // 37 and d = 20.
            const uint32_t a = r * row + s, b = a + row, c = b + 1, d = a + 1;
            // Going down the rings and round the azimuth this winding faces outward.
            if (inward) {
                m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
            } else {
                m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
            }
        }
    }
    return m;
}

MeshData MakeQuadMesh(const Vec2& size, const Color& color) {
    MeshData m;
    const Vec2 h = size * 0.5f;
    // The same corner order as the box's first face, so the front looks along -z.
    AddFace(m, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, color);
    return m;
}

MeshData MakePlaneMesh(const Vec2& size, const Color& color) {
    // Fog is worked out per vertex: a floor must be cut small enough for the
    // distance to interpolate across each cell.
    constexpr float kCell_m = 10.0f;
    constexpr int kMaxCells = 64;
    const auto cells = [&](float extent) {
        // An extent of 25 gives 3 cells of about 8.3 each; 1000 stops at 64 cells of 15.625, which
        // caps the plane at 16384 vertices.
        return std::clamp(static_cast<int>(std::ceil(extent / kCell_m)), 1, kMaxCells);
    };
    const int nx = cells(size.x);
    const int nz = cells(size.y);
    MeshData m;
    const Vec2 h = size * 0.5f;
    for (int i = 0; i < nx; ++i) {
        for (int k = 0; k < nz; ++k) {
            // Edges are computed from the index, not by adding up steps, so one cell's x1 is
            // exactly the next cell's x0 and no gap opens.
            const float x0 = -h.x + size.x * static_cast<float>(i) / static_cast<float>(nx);
            const float x1 = -h.x + size.x * static_cast<float>(i + 1) / static_cast<float>(nx);
            const float z0 = -h.y + size.y * static_cast<float>(k) / static_cast<float>(nz);
            const float z1 = -h.y + size.y * static_cast<float>(k + 1) / static_cast<float>(nz);
            AddFace(m, {x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, color);
            // One texture over the whole plane, as for a single face.
            for (size_t v = m.positions.size() - 4; v < m.positions.size(); ++v) {
                m.uvs[v] = Vec2(m.positions[v].x / size.x + 0.5f, m.positions[v].z / size.y + 0.5f);
            }
        }
    }
    return m;
}

// Scales, then rotates, then moves the part. It must be a different object from the mesh it is
// added to, as it is read while that one grows. Index order is kept, so a scale that mirrors turns
// the faces inside out.
void AppendMesh(MeshData& into, const MeshData& part, const Vec3& offset, const Vec3& scale,
                const Quat& rotation) {
    const auto base = static_cast<uint32_t>(into.positions.size());
    // Keep the optional channels in step: fill what earlier parts lacked.
    into.normals.resize(base, kUp);
    into.colors.resize(base, Color(1.0f));
    // UVs stay empty until one of the two meshes has some; earlier vertices then get zeros.
    if (!part.uvs.empty() || !into.uvs.empty()) into.uvs.resize(base, Vec2(0.0f));
    for (size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(offset + rotation * (part.positions[i] * scale));
        const Vec3 n = i < part.normals.size() ? part.normals[i] : kUp;
        // Normals are divided by the scale to stay perpendicular to a stretched surface: with
        // scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing. No
        // scale component may be zero.
        into.normals.push_back(glm::normalize(rotation * (n / scale)));
        into.colors.push_back(i < part.colors.size() ? part.colors[i] : Color(1.0f));
        if (!into.uvs.empty() || !part.uvs.empty()) {
            into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0.0f));
        }
    }
    // Indices shift past the vertices already there: with 24 of them, index 2 becomes 26.
    for (uint32_t index : part.indices) into.indices.push_back(base + index);
}

}  // namespace engine
