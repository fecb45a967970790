/*
 * Turns a camera's settings and transform into matrices, viewport positions and layer culling
 * decisions. Enabling and disabling add and remove the camera in its engine's RenderWorld list,
 * which the static lookups read. The matrices expect positions with the camera's own already
 * subtracted.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* c : RenderWorld::Of(Engine::Current()).cameras) {
        if (c->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return RenderWorld::Of(Engine::Current()).cameras;
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
    // Keeps the depth range from collapsing: a near plane of 0.3 forces the far one to at least
    // 0.3003.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    Mat4 projection = glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad,
                                            std::max(aspectRatio, 1e-4f), nearPlane, farPlane);
    // Clip w is the depth here, so this adds twice the shift to x and y in
    // normalised device coordinates (which span 2 across the viewport).
    projection[2][0] += 2.0f * lensShift.x;
    projection[2][1] += 2.0f * lensShift.y;
    return projection;
}

Mat4 Camera::ViewMatrix() const {
    // For a unit quaternion the conjugate is the inverse, turning world directions into camera
    // ones.
    return glm::mat4_cast(glm::conjugate(transform().rotation()));
}

Vec3 Camera::WorldToViewportPoint(const DVec3& world) const {
    const Vec3 offset = Vec3(world - transform().position());
    const Vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * Vec4(offset, 1.0f);
    const Vec3 view = glm::conjugate(transform().rotation()) * offset;
    // A point in the camera's own plane has no projection, so it gets the viewport centre. Points
    // behind still get x and y, so check that z is positive.
    if (std::fabs(clip.w) < 1e-6f) return {0.5f, 0.5f, view.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

bool Camera::CulledByLayerDistance(int layer, const Vec3& offset) const {
    const float limit = layerCullDistances[static_cast<size_t>(layer & 31)];
    // Zero or less means no limit for this layer.
    if (limit <= 0.0f) return false;
    const float distance =
        layerCullSpherical ? glm::length(offset) : glm::dot(offset, transform().forward());
    return distance > limit;
}

void Camera::OnEnable() {
    RenderWorld::Enter(RenderWorld::Of(gameObject().engine()).cameras, this);
}

void Camera::OnDisable() {
    RenderWorld::Leave(RenderWorld::Of(gameObject().engine()).cameras, this);
}

}  // namespace engine
