#pragma once
// The fill floor: one lit quad over the whole screen, every pixel shaded once,
// at full resolution with no anti-aliasing. The driver can draw nothing
// cheaper that still covers the screen, so other frames are reported as
// multiples of it, which hold on a loaded machine where milliseconds do not.
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/quality.hpp"

namespace bench {

inline constexpr engine::QualityLevel kFloorQuality{
    .renderScale = 1.0f, .msaaSamples = 0, .particleScale = 1.0f};

inline void BuildFillFloor() {
    using namespace engine;
    GameObject& camera = CreateObject("camera");
    camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
    CreateObject("sun").AddComponent<Light>();
    GameObject& quad = CreateObject("quad");
    quad.transform().SetPosition(DVec3(0, 0, 1));
    quad.AddComponent<MeshRenderer>(Mesh::Create(MakeQuadMesh(Vec2(4.0f, 2.0f))),
                                    Material::Create(Shader::Lit, Color(0.6f, 0.7f, 0.8f, 1)));
}

}  // namespace bench
