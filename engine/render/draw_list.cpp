/*
 * Reduces a camera to a view with frustum planes, then turns the renderers it sees into a list
 * ordered by one 64-bit key. The key packs queue and sort criteria so that a plain integer
 * comparison gives the drawing order, and QueueOf reads the queue back from its top bits. List
 * items borrow their renderer and mesh pointers, so both must outlive the list.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
namespace {

// Key layout, high bits first: queue (2), then for opaque and sky draws the
// shader (6), material (28) and mesh (28); for blended ones the distance,
// inverted so that the farthest sorts first.
constexpr int kQueueShift = 62;
// Masking keeps a large id from spilling into the neighbouring field; ids that differ only above
// bit 27 share a key.
constexpr uint64_t kIdMask = (1ull << 28) - 1;

uint64_t OpaqueKey(DrawQueue queue, const Material& material, const Mesh& mesh) {
    return (static_cast<uint64_t>(queue) << kQueueShift) |
           (static_cast<uint64_t>(material.shader) << 56) |
           ((static_cast<uint64_t>(material.id()) & kIdMask) << 28) |
           (static_cast<uint64_t>(mesh.id()) & kIdMask);
}

// Non-negative floats order the same as their bit patterns, so inverting the bits reverses the
// order. Distance 1 gives 0x3F800000, inverted 0xC07FFFFF; distance 2 gives 0x40000000, inverted
// 0xBFFFFFFF, which is smaller and sorts first.
uint64_t BlendedKey(float distance) {
    const uint32_t bits = std::bit_cast<uint32_t>(std::max(distance, 0.0f));
    return (static_cast<uint64_t>(DrawQueue::Blended) << kQueueShift) |
           (static_cast<uint64_t>(~bits) << 16);
}

// Rejects a sphere only when it lies wholly behind one plane, so one near a frustum corner may
// pass though it is out of view.
bool InsideFrustum(const Vec4 (&planes)[6], const Vec3& center, float radius) {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
    }
    return true;
}

}  // namespace

DrawQueue QueueOf(uint64_t key) {
    return static_cast<DrawQueue>(key >> kQueueShift);
}

CameraView MakeCameraView(const Camera& camera, float aspect) {
    CameraView v;
    v.camera = &camera;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    // Gribb and Hartmann: the planes are sums and differences of the matrix rows.
    const Mat4 m = glm::transpose(v.viewProjection);
    // glm matrices are indexed by column, so after the transpose m[i] is row i of the original.
    const Vec4 rows[4] = {m[0], m[1], m[2], m[3]};
    for (int i = 0; i < 3; ++i) {
        v.frustumPlanes[i * 2] = rows[3] + rows[i];
        v.frustumPlanes[i * 2 + 1] = rows[3] - rows[i];
    }
    // Scaling the whole plane by its normal's length makes the plane test yield world units,
    // comparable with a radius.
    for (Vec4& p : v.frustumPlanes) p /= glm::length(Vec3(p));
    return v;
}

void BuildDrawList(const CameraView& view, const std::vector<MeshRenderer*>& renderers,
                   std::vector<DrawItem>& out) {
    out.clear();
    const Camera& camera = *view.camera;
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh || !r->sharedMaterial || r->mesh->data().positions.empty()) continue;
        const int layer = r->gameObject().layer();
        if (!camera.DrawsLayer(layer)) continue;
        const MeshRenderer::Placement& p = r->placement();
        // Subtracted in double precision, then narrowed, so distant positions keep their detail.
        const Vec3 center = Vec3(p.boundsCenter - view.position);
        const Material& material = *r->sharedMaterial;
        const bool sky = material.shader == Shader::Sky;
        // The sky sits at the far plane whatever its size, so only the layer limit applies.
        if (camera.CulledByLayerDistance(layer, center)) continue;
        if (!sky && !InsideFrustum(view.frustumPlanes, center, p.boundsRadius)) continue;
        const Mesh* mesh = r->mesh.get();
        // Compares squares to avoid a root. Past farDistance a renderer without a usable far mesh
        // is not drawn at all.
        if (r->farDistance > 0.0f && glm::dot(center, center) > r->farDistance * r->farDistance) {
            mesh = r->farMesh.get();
            if (!mesh || mesh->data().positions.empty()) continue;
        }
        uint64_t key;
        if (sky) {
            key = OpaqueKey(DrawQueue::Sky, material, *mesh);
        } else if (material.blend != BlendMode::Opaque) {
            key = BlendedKey(glm::length(center));
        } else {
            key = OpaqueKey(DrawQueue::Opaque, material, *mesh);
        }
        out.push_back({key, r, mesh});
    }
    // Items with equal keys may come out in either order, since std::sort is not stable.
    std::sort(out.begin(), out.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
