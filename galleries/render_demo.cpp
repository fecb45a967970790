/*
 * Builds a fixed scene once, after which two small components keep parts of it moving every frame.
 * BuildRenderDemo writes the look into the current render settings, then creates the light, floor,
 * shapes, effects and camera as objects with components. One palette is passed through the steps
 * that need it, so that sky, fog, floor and shapes agree in colour. DissolvePulse and Circler work
 * from the absolute time and keep no state of their own, so the frame rate does not alter their
 * course.
 */
#include "galleries/render_demo.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/orbit_camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/trail_renderer.hpp"

namespace galleries {

using namespace engine;

namespace {

// Runs "_Dissolve" of its renderer's material up and down.
class DissolvePulse : public Component {
  public:
    // Seconds for one full rise and fall: with 4, the value is 0 at time 0, 1 at 2 s and 0 again
    // at 4 s. It is a divisor, so it must not be zero.
    float period = 4.0f;
    void Update() override {
        if (auto* r = GetComponent<MeshRenderer>()) {
            // This writes to the shared material, so anything else drawn with it would dissolve
            // too; AddShapes therefore gives the block a material of its own.
            r->sharedMaterial->SetFloat("_Dissolve",
                                        Mathf::PingPong(Time::time() / period * 2.0f, 1.0f));
        }
    }
};

// Circles round the origin at a fixed height.
class Circler : public Component {
  public:
    float radius = 6.0f;
    // The middle of a bob of 0.5 either way, so the default runs between 0.5 and 1.5.
    float height = 1.0f;
    float degreesPerSecond = 60.0f;
    void Update() override {
        // At 60 degrees per second a lap takes 6 s, with three bobs in it. At 1.5 s the angle is
        // 90 degrees, which gives x = 6, z = 0 and y = 1 + 0.5 * sin(270°) = 0.5.
        const float a = Time::time() * degreesPerSecond * Mathf::Deg2Rad;
        transform().SetPosition(
            DVec3(std::sin(a) * radius, height + 0.5 * std::sin(a * 3.0f), std::cos(a) * radius));
    }
};

struct Palette {
    Color sky{0.32f, 0.55f, 0.92f, 1.0f};
    Color horizon{0.93f, 0.84f, 0.72f, 1.0f};
    Color floor{0.42f, 0.47f, 0.44f, 1.0f};
    // AddShapes picks from these with i % 6 and uses entry 1 for the block, so a change of length
    // must be matched there.
    Color shapes[6] = {{0.95f, 0.45f, 0.15f, 1}, {0.20f, 0.65f, 0.95f, 1},
                       {0.95f, 0.85f, 0.25f, 1}, {0.55f, 0.85f, 0.35f, 1},
                       {0.85f, 0.30f, 0.55f, 1}, {0.92f, 0.92f, 0.95f, 1}};
};

void SetUpLook(const Palette& palette) {
    RenderSettings& s = RenderSettings::Current();
    s.ambientSkyColor = Color(0.55f, 0.62f, 0.75f, 1.0f);
    s.ambientEquatorColor = Color(0.45f, 0.42f, 0.40f, 1.0f);
    s.ambientGroundColor = Color(0.22f, 0.20f, 0.18f, 1.0f);
    auto sky = Material::Create(Shader::Sky, palette.sky);
    sky->SetColor("_HorizonColor", palette.horizon);
    sky->SetColor("_GroundColor", palette.horizon * 0.8f);
    s.skybox = sky;
    s.fog = true;
    // Fog takes the sky's horizon colour so that the distant floor fades into the sky without a
    // visible edge.
    s.fogColor = palette.horizon;
    s.fogStartDistance = 25.0f;
    s.fogEndDistance = 90.0f;
}

void AddShapes(const Palette& palette) {
    // Both meshes are shared by the whole ring; only the materials are made per shape.
    auto box = Mesh::Create(MakeBoxMesh(Vec3(1.0f)), "demo box");
    auto ball = Mesh::Create(MakeSphereMesh(0.6f, 24, 12), "demo ball");
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees: shape 3 is at 90 degrees, so x = 4 and z = 0.
        const float a = static_cast<float>(i) / 12.0f * 6.2831853f;
        GameObject& o = CreateObject("shape");
        const bool tall = i % 3 == 0;
        // The centre is raised by half the height, 1.0 for a box scaled to 2 and 0.5 for one of 1,
        // so that boxes stand on the floor.
        o.transform().SetPosition(DVec3(std::sin(a) * 4.0, tall ? 1.0 : 0.5, std::cos(a) * 4.0));
        o.transform().SetLocalScale(tall ? Vec3(1.0f, 2.0f, 1.0f) : Vec3(1.0f));
        // The same angle as yaw turns each shape's +z away from the middle of the ring.
        o.transform().SetEulerAngles(Vec3(0.0f, a * Mathf::Rad2Deg, 0.0f));
        const Color& c = palette.shapes[i % 6];
        // Mesh, height and colour repeat after six steps, so shapes facing each other across the
        // ring match.
        o.AddComponent<MeshRenderer>(i % 2 ? ball : box, Material::Create(Shader::Lit, c));
    }
    GameObject& block = CreateObject("dissolving block");
    block.transform().SetPosition(DVec3(0.0, 1.25, 0.0));
    block.transform().SetLocalScale(Vec3(2.5f));
    block.AddComponent<MeshRenderer>(box, Material::Create(Shader::Dissolve, palette.shapes[1]));
    block.AddComponent<DissolvePulse>();
}

void AddEffects() {
    GameObject& fountain = CreateObject("spark fountain");
    fountain.transform().SetPosition(DVec3(0.0, 2.6, 0.0));
    fountain.transform().SetEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));  // +z turned to point up
    ParticleSystem& sparks = fountain.AddComponent<ParticleSystem>();
    // Above what the rate can fill: 80 per second living at most 1.4 s is about 112 alive at once.
    sparks.maxParticles = 200;
    sparks.emission.rateOverTime = 80.0f;
    sparks.startLifetime = RandomRange(0.8f, 1.4f);
    sparks.startSpeed = RandomRange(3.0f, 5.0f);
    sparks.startSize = RandomRange(0.08f, 0.18f);
    sparks.startColor = Color(1.0f, 0.7f, 0.25f, 1.0f);
    sparks.gravity = Vec3(0.0f, -6.0f, 0.0f);
    sparks.simulationSpace = SimulationSpace::World;

    GameObject& comet = CreateObject("comet");
    // No starting position is set because Circler overwrites the position in every update.
    comet.AddComponent<Circler>();
    comet.AddComponent<MeshRenderer>(Mesh::Create(MakeSphereMesh(0.25f, 12, 6)),
                                     Material::Create(Shader::Unlit, Color(0.7f, 1.0f, 0.9f, 1)));
    TrailRenderer& streak = comet.AddComponent<TrailRenderer>();
    // At 60 degrees per second, 1.2 s of trail covers 72 degrees of the circle behind the comet.
    streak.time = 1.2f;
    streak.startWidth = 0.45f;
    streak.startColor = Color(0.5f, 1.0f, 0.9f, 0.9f);
    streak.endColor = Color(0.2f, 0.5f, 1.0f, 0.0f);
    streak.blend = BlendMode::Additive;
}

}  // namespace

void BuildRenderDemo() {
    const Palette palette;
    SetUpLook(palette);
    GameObject& sun = CreateObject("sun");
    sun.transform().SetEulerAngles(Vec3(50.0f, -30.0f, 0.0f));
    Light& light = sun.AddComponent<Light>();
    light.color = Color(1.0f, 0.95f, 0.85f, 1.0f);
    light.intensity = 0.9f;

    GameObject& floor = CreateObject("floor");
    floor.AddComponent<MeshRenderer>(Mesh::Create(MakePlaneMesh(Vec2(200.0f)), "demo floor"),
                                     Material::Create(Shader::Lit, palette.floor));
    AddShapes(palette);
    AddEffects();

    GameObject& camera = CreateObject("camera");
    camera.SetTag(kMainCameraTag);
    Camera& c = camera.AddComponent<Camera>();
    c.fieldOfView = 55.0f;
    c.farClipPlane = 300.0f;
    camera.AddComponent<OrbitCamera>();
}

void RegisterRenderDemo(engine::Engine& engine, int buildIndex) {
    // Hands over the function itself; nothing is built by this call.
    engine.RegisterScene(buildIndex, BuildRenderDemo);
}

}  // namespace galleries
