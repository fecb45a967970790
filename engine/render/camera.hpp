#pragma once
// A camera looks along its transform's +z with +y up, in a left-handed
// world: +x appears on the right of its picture. Several cameras draw each
// frame, in ascending depth. Positions are taken relative to the camera in
// double precision before anything becomes float, so a camera a thousand
// kilometres out draws exactly as one at the origin.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// The tag that makes a camera the main one.
inline constexpr const char* kMainCameraTag = "MainCamera";

// The part of the screen a camera draws into, as fractions of the output:
// (0, 0) is the bottom-left corner.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

enum class CameraClearFlags : uint8_t {
    Skybox,      // the render settings' sky material (or the background colour without one)
    SolidColor,  // the background colour
    Depth,       // keep the colour of cameras drawn before, clear depth only
    Nothing,
};

class Camera : public Component {
  public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    uint32_t cullingMask = 0xffffffffu;  // bit n set: layer n is drawn
    // Per-layer draw distances in world units; 0 leaves the layer to the far clip.
    std::array<float, kLayerCount> layerCullDistances{};
    // Distances measured from the camera's position (true) or along its view axis.
    bool layerCullSpherical = false;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    ViewportRect rect;
    // Slides the picture across the viewport without turning the camera, as a
    // shift lens does, in viewport widths and heights: y 0.1 shows everything
    // a tenth of the height higher. Framing a subject off the view's axis.
    Vec2 lensShift{0.0f};
    // Width over height of the last picture drawn (the renderer keeps it current).
    float aspect = 16.0f / 9.0f;

    // The first enabled camera tagged "MainCamera" in the current engine, or nullptr.
    static Camera* main();
    // Every enabled camera of the current engine, in order of enabling.
    static const std::vector<Camera*>& allCameras();

    // Clip space from camera-relative world space (the camera at the origin).
    Mat4 ProjectionMatrix(float aspectRatio) const;
    Mat4 ViewMatrix() const;  // rotation only: positions arrive camera-relative
    // x, y in 0..1 across the viewport (0, 0 bottom-left), z the distance in
    // front of the camera in world units.
    Vec3 WorldToViewportPoint(const DVec3& world) const;

    bool DrawsLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
    // Whether something on `layer` whose centre is at `offset` from the camera
    // lies beyond that layer's distance.
    bool CulledByLayerDistance(int layer, const Vec3& offset) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
