#pragma once
// The renderers one camera draws this frame, culled and sorted: opaque first
// by shader, material and mesh (so repeats of a mesh become one instanced
// draw), then the sky, then blended surfaces from far to near.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Camera;
class MeshRenderer;

enum class DrawQueue : uint8_t { Opaque = 0, Sky = 1, Blended = 2 };

class Mesh;

struct DrawItem {
    uint64_t key;
    const MeshRenderer* renderer;
    const Mesh* mesh;  // the renderer's mesh, or its far one at this distance
};

struct CameraView {
    const Camera* camera = nullptr;
    DVec3 position{0.0};  // the camera's world position: everything is drawn relative to it
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Mat4 viewProjection{1.0f};
    Vec4 frustumPlanes[6];  // camera-relative, normals pointing inward
};

CameraView MakeCameraView(const Camera& camera, float aspect);

// Fills `out` (cleared first) with what `view` sees of `renderers`.
void BuildDrawList(const CameraView& view, const std::vector<MeshRenderer*>& renderers,
                   std::vector<DrawItem>& out);

DrawQueue QueueOf(uint64_t key);

}  // namespace engine
