/*
 * Supplies the set for the showroom views and the camera for the whole gallery. BuildStudio
 * changes the current render settings, which are shared state, and adds a light and a floor.
 * Plinths share one mesh and one material, and each is sized through its object's scale.
 */
#include "content/gallery/studio.hpp"

#include "content/assembly/shared_assets.hpp"
#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"

namespace content {
namespace {

constexpr engine::Color kZenith = Hex(0x1C2A40);
constexpr engine::Color kHorizon = Hex(0x8FA2B6);
constexpr engine::Color kFloor = Hex(0x566173);
constexpr engine::Color kPlinthTop = Hex(0x8C97A5);
constexpr engine::Color kPlinthRim = Hex(0xFF8A2A);  // the house accent

// Built on the first call and shared afterwards. The radius is 1 so that AddPlinth can scale it,
// and the narrower 0.97 top leaves a thin ring of the rim colour showing.
const std::shared_ptr<engine::Mesh>& PlinthMesh() {
    static const auto mesh = [] {
        MeshBuilder b;
        b.Frustum(Vec3(0.0f), engine::kUp, 1.0f, 1.0f, 0.06f, 48, kPlinthRim);
        b.Frustum(Vec3(0.0f, 0.06f, 0.0f), engine::kUp, 0.97f, 0.97f, 0.02f, 48, kPlinthTop);
        return engine::Mesh::Create(b.Take(), "plinth");
    }();
    return mesh;
}

}  // namespace

void BuildStudio() {
    engine::RenderSettings& s = engine::RenderSettings::Current();
    s.ambientSkyColor = Hex(0xB4C4D8);
    s.ambientEquatorColor = Hex(0x9A9890);
    s.ambientGroundColor = Hex(0x5A5750);
    s.ambientIntensity = 1.0f;
    auto backdrop = MakeMaterial("studio backdrop", engine::Shader::Sky, kZenith);
    // Horizon, ground and fog share one colour, so the fogged floor meets the backdrop without a
    // visible line; change them together.
    backdrop->SetColor("_HorizonColor", kHorizon);
    backdrop->SetColor("_GroundColor", kHorizon);
    s.skybox = backdrop;
    // The floor melts into the backdrop's horizon.
    s.fog = true;
    s.fogColor = kHorizon;
    s.fogStartDistance = 45.0f;
    s.fogEndDistance = 160.0f;

    engine::GameObject& key = engine::CreateObject("Key Light");
    // The light travels down and towards positive x and z, so it falls on the sides of the models
    // that face the camera.
    key.transform().SetRotation(TurnForwardTo(Vec3(0.45f, -0.75f, 0.5f)));
    auto& light = key.AddComponent<engine::Light>();
    light.color = Hex(0xFFF4E4);
    light.intensity = 0.85f;

    engine::GameObject& floor = engine::CreateObject("Floor");
    // A floor 600 across runs well beyond the fog's end at 160, which hides where it stops.
    floor.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Create(engine::MakePlaneMesh(engine::Vec2(600.0f)), "studio floor"),
        MakeMaterial("studio floor", engine::Shader::Lit, kFloor));
}

engine::GameObject& AddPlinth(const engine::DVec3& position, float radius_m) {
    engine::GameObject& plinth = engine::CreateObject("Plinth");
    plinth.transform().SetPosition(position);
    // Height is left unscaled, so a plinth of any radius is 0.08 tall.
    plinth.transform().SetLocalScale(Vec3(radius_m, 1.0f, radius_m));
    static const auto material = MakeMaterial("plinth", engine::Shader::Lit);
    plinth.AddComponent<engine::MeshRenderer>(PlinthMesh(), material);
    return plinth;
}

engine::Camera& AddGalleryCamera(const engine::DVec3& position, const engine::DVec3& target,
                                 float fieldOfView_deg) {
    engine::GameObject& o = engine::CreateObject("Gallery Camera");
    // The tag marks this as the main camera, which the world labels look up to place themselves.
    o.SetTag(engine::kMainCameraTag);
    o.transform().SetPosition(position);
    // Needs the position set first, because the direction to the target is taken from there.
    o.transform().LookAt(target);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView_deg;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 1500.0f;
    camera.clearFlags = engine::CameraClearFlags::Skybox;
    return camera;
}

}  // namespace content
