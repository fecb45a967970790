/*
 * Welds coloured boxes, planes and spheres into a few meshes, shares them among the scene's
 * objects, and keeps those objects circling past a moving camera so the load stays steady however
 * long a measurement runs. Build makes the camera before the scenery, since each Traveller keeps a
 * raw pointer to its transform, and wires ChaseCamera last, once player and dome exist. From then
 * on PlayerDriver pulls the car forward, ChaseCamera follows with the dome, and each Traveller
 * compares itself with the camera to decide when to jump.
 */
#pragma once
// The highway scene the render benchmark measures, built from placeholder
// shapes of the benchmark's own: 20 road chunks, 40 cars of 6 shapes, 400
// roadside props on the near and far detail layers, a sky dome, about 300
// live particles and two skid-mark trails, 100 km out along +z. Everything
// moves as in a run: the player car drives, traffic flows, the camera chases,
// and what falls behind is moved ahead.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/trail_renderer.hpp"

namespace highway {

using namespace engine;

// A float at 100,000 can only step by 1/128 m, about 8 mm, so world positions are kept in doubles.
inline constexpr double kStartZ = 100'000.0;
inline constexpr float kChunkLength = 20.0f;
inline constexpr int kChunks = 20;
// The jump must equal the length of the whole row of chunks: a chunk leaving the back then lands
// exactly on the free end in front.
inline constexpr float kLoopLength = kChunkLength * kChunks;
// Centres of four 3.5 m lanes, which together fill the 14 m of asphalt in RoadChunk.
inline constexpr float kLanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};
// These index Camera::layerCullDistances, where Build gives each layer its own range.
inline constexpr int kSkyLayer = 7, kNearLayer = 8, kFarLayer = 9;

// Moves along +z and jumps a loop ahead once the camera has passed it.
class Traveller : public Component {
  public:
    float speed = 0.0f;
    // Metres behind the camera before a jump. A road chunk's origin is its near edge, so a 20 m
    // chunk jumps when its far end is 10 m behind the camera.
    float behindLimit = 30.0f;
    Transform* camera = nullptr;
    void Update() override {
        DVec3 p = transform().position();
        const DVec3 before = p;
        p.z += speed * Time::deltaTime();
        // One jump at most per update, which suffices while the camera moves far less than a loop
        // per frame. A null camera means the object never wraps.
        if (camera && p.z < camera->position().z - behindLimit) p.z += kLoopLength;
        // Standing scenery is left alone, so its cached placement stays valid.
        if (p != before) transform().SetPosition(p);
    }
};

// The player car: drives at speed and weaves between two lanes.
class PlayerDriver : public Component {
  public:
    float speed = 30.0f;
    void Update() override {
        DVec3 p = transform().position();
        p.z += speed * Time::deltaTime();
        // Swings between the two inner lane centres, one full weave taking 2π / 0.8, about 7.9
        // seconds.
        p.x = 1.75 * std::sin(Time::time() * 0.8);
        transform().SetPosition(p);
        // The yaw follows the cosine, the rate of change of the sine above: greatest while
        // crossing the middle, zero at either end of the weave. Eight degrees overstates the real
        // heading change, which is about 2.7 at 30 m/s.
        transform().SetEulerAngles(Vec3(0.0f, 8.0f * std::cos(Time::time() * 0.8f), 0.0f));
    }
};

// Does its work in LateUpdate so that it follows the position PlayerDriver set in Update. Neither
// pointer is tested for null, so both must be set before the first frame.
class ChaseCamera : public Component {
  public:
    Transform* car = nullptr;
    Transform* sky = nullptr;  // the dome goes where the camera goes, without turning
    void LateUpdate() override {
        const DVec3 target = car->position();
        transform().SetPosition(DVec3(target.x * 0.6, target.y + 3.2, target.z - 7.5));
        // The look-at point has the same x as the camera, 0.6 of the car's, so the view never yaws
        // while the car weaves. It drops 2.3 m over 16.5 m, a downward tilt of about 8 degrees.
        transform().LookAt(target + DVec3(-target.x * 0.4, 0.9, 9.0));
        sky->SetPosition(transform().position());
    }
};

// Takes the mesh by value: with no argument it starts a new one, and a mesh passed in by name is
// copied, so the caller must use the result.
inline MeshData Box(const Vec3& size, const Color& color, const Vec3& at, MeshData into = {}) {
    AppendMesh(into, MakeBoxMesh(size, color), at);
    return into;
}

// The mesh runs from z = 0 to kChunkLength rather than being centred, so chunks placed at
// multiples of that length meet without a gap. Across, asphalt reaches 7 m, the shoulder 9 m and
// the grass 39 m on each side.
inline MeshData RoadChunk() {
    MeshData m;
    const Color asphalt(0.23f, 0.24f, 0.26f, 1), shoulder(0.45f, 0.44f, 0.40f, 1);
    const Color paint(0.95f, 0.95f, 0.90f, 1), rail(0.75f, 0.77f, 0.80f, 1),
        grass(0.35f, 0.52f, 0.28f, 1);
    AppendMesh(m, MakePlaneMesh(Vec2(14.0f, kChunkLength), asphalt), Vec3(0, 0, kChunkLength / 2));
    for (float side : {-1.0f, 1.0f}) {
        AppendMesh(m, MakePlaneMesh(Vec2(2.0f, kChunkLength), shoulder),
                   Vec3(side * 8.0f, 0, kChunkLength / 2));
        AppendMesh(m, MakePlaneMesh(Vec2(30.0f, kChunkLength), grass),
                   Vec3(side * 24.0f, -0.05f, kChunkLength / 2));
        AppendMesh(m, MakeBoxMesh(Vec3(0.15f, 0.12f, kChunkLength), paint),
                   Vec3(side * 6.9f, 0.0f, kChunkLength / 2));
        AppendMesh(m, MakeBoxMesh(Vec3(0.1f, 0.35f, kChunkLength), rail),
                   Vec3(side * 9.1f, 0.65f, kChunkLength / 2));
        // Posts stand at 1, 5, 9, 13 and 17 m; the next chunk's first is at 21, so the 4 m rhythm
        // carries over the seam. A chunk length that is not a multiple of 4 would break it.
        for (float post = 1.0f; post < kChunkLength; post += 4.0f) {
            AppendMesh(m, MakeBoxMesh(Vec3(0.12f, 0.8f, 0.12f), rail),
                       Vec3(side * 9.2f, 0.4f, post));
        }
    }
    for (float lane : {-3.5f, 0.0f, 3.5f}) {
        // Two dashes per lane line, covering 2 to 5 m and 12 to 15 m, which also repeat evenly
        // into the next chunk.
        for (float dash = 2.0f; dash < kChunkLength; dash += 10.0f) {
            AppendMesh(m, MakeBoxMesh(Vec3(0.15f, 0.02f, 3.0f), paint),
                       Vec3(lane, 0.0f, dash + 1.5f));
        }
    }
    return m;
}

struct CarShape {
    Vec3 body;
    Vec3 cabin;
    // Positive values move the cabin towards the front, as on the van and truck.
    float cabinShift;  // along z, from the body's centre
};

inline MeshData Car(const CarShape& s) {
    // The body stays white because its paint comes from the material that Build pairs with the
    // mesh; the other parts carry their colours in the mesh.
    const Color paint(1.0f), glass(0.25f, 0.3f, 0.36f, 1), tyre(0.08f, 0.08f, 0.09f, 1);
    const Color lamp(1.0f, 0.95f, 0.7f, 1), brake(0.9f, 0.1f, 0.1f, 1);
    MeshData m;
    const float wheel = 0.34f;
    // The body's underside sits at axle height, 0.34 m, while the wheel boxes are 0.68 m tall and
    // so rest on y = 0.
    AppendMesh(m, MakeBoxMesh(s.body, paint), Vec3(0, wheel + s.body.y / 2, 0));
    AppendMesh(m, MakeBoxMesh(s.cabin, glass),
               Vec3(0, wheel + s.body.y + s.cabin.y / 2, s.cabinShift));
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            AppendMesh(m, MakeBoxMesh(Vec3(0.25f, wheel * 2, wheel * 2), tyre),
                       Vec3(x * (s.body.x / 2 - 0.05f), wheel, z * (s.body.z / 2 - 0.7f)));
        }
        // Centred on the body's end face, so half of the 0.05 m depth stands proud of it; a lamp
        // set flush inside would be hidden.
        AppendMesh(m, MakeBoxMesh(Vec3(0.3f, 0.12f, 0.05f), lamp),
                   Vec3(x * s.body.x * 0.32f, wheel + s.body.y * 0.6f, s.body.z / 2));
        AppendMesh(m, MakeBoxMesh(Vec3(0.3f, 0.12f, 0.05f), brake),
                   Vec3(x * s.body.x * 0.32f, wheel + s.body.y * 0.6f, -s.body.z / 2));
    }
    return m;
}

// Build picks by index: entry 0 is the player's car and traffic uses i % 6, so removing a shape
// means changing that modulus too.
inline std::vector<std::shared_ptr<Mesh>> CarMeshes() {
    const CarShape shapes[] = {
        {{1.8f, 0.6f, 4.3f}, {1.5f, 0.5f, 2.0f}, -0.3f},     // sedan
        {{1.75f, 0.65f, 3.7f}, {1.55f, 0.6f, 2.0f}, -0.5f},  // hatchback
        {{1.95f, 0.9f, 4.6f}, {1.8f, 0.7f, 2.6f}, -0.6f},    // SUV
        {{2.0f, 1.6f, 5.2f}, {1.9f, 0.4f, 1.2f}, 1.6f},      // van
        {{2.4f, 2.4f, 8.5f}, {2.3f, 0.8f, 1.8f}, 3.2f},      // truck
        {{2.5f, 2.6f, 11.0f}, {2.45f, 0.5f, 10.0f}, 0.0f},   // bus
    };
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const CarShape& s : shapes) meshes.push_back(Mesh::Create(Car(s)));
    return meshes;
}

// The order of the returned meshes must match the kind numbers in Build.
inline std::vector<std::shared_ptr<Mesh>> PropMeshes() {
    const Color bark(0.4f, 0.28f, 0.18f, 1), leaves(0.22f, 0.5f, 0.25f, 1);
    const Color metal(0.6f, 0.62f, 0.66f, 1), light(1.0f, 0.95f, 0.75f, 1);
    const Color stone(0.55f, 0.53f, 0.5f, 1), wall(0.82f, 0.78f, 0.7f, 1),
        window(0.3f, 0.42f, 0.55f, 1);
    MeshData tree = Box(Vec3(0.4f, 2.0f, 0.4f), bark, Vec3(0, 1, 0));
    AppendMesh(tree, MakeSphereMesh(1.6f, 10, 6, false, leaves), Vec3(0, 3.2f, 0),
               Vec3(1.0f, 1.3f, 1.0f));
    MeshData lamp = Box(Vec3(0.18f, 7.0f, 0.18f), metal, Vec3(0, 3.5f, 0));
    // The arm reaches towards -x, so an unrotated lamp on the +x side leans over the road.
    AppendMesh(lamp, MakeBoxMesh(Vec3(1.8f, 0.15f, 0.3f), metal), Vec3(-0.8f, 7.0f, 0));
    AppendMesh(lamp, MakeBoxMesh(Vec3(0.5f, 0.1f, 0.25f), light), Vec3(-1.4f, 6.9f, 0));
    MeshData rock;
    AppendMesh(rock, MakeSphereMesh(0.9f, 7, 4, false, stone), Vec3(0, 0.3f, 0),
               Vec3(1.4f, 0.7f, 1.0f));
    MeshData building = Box(Vec3(10.0f, 14.0f, 10.0f), wall, Vec3(0, 7, 0));
    for (float y = 2.0f; y < 13.0f; y += 3.0f) {
        // Each strip is 0.1 m wider than the wall, showing 0.05 m on the two x faces, and shorter
        // in z, so the other two faces stay plain. The loop makes four floors, at 2, 5, 8 and 11
        // m.
        AppendMesh(building, MakeBoxMesh(Vec3(10.1f, 1.2f, 8.0f), window), Vec3(0, y, 0));
    }
    return {Mesh::Create(tree), Mesh::Create(lamp), Mesh::Create(rock), Mesh::Create(building)};
}

inline ParticleSystem& Exhaust(GameObject& parent, const Vec3& at, int max, BlendMode blend,
                               Color color) {
    GameObject& o = CreateObject("exhaust", &parent);
    o.transform().SetLocalPosition(DVec3(at));
    o.transform().SetLocalEulerAngles(Vec3(0, 180, 0));  // out of the back
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.maxParticles = max;
    // Keeps the system near its cap: for max = 100, 220 particles a second living about 0.425 s on
    // average leave roughly 94 alive. Three such emitters give the scene its particle count.
    p.emission.rateOverTime = static_cast<float>(max) * 2.2f;
    p.startLifetime = RandomRange(0.35f, 0.5f);
    p.startSpeed = RandomRange(4.0f, 7.0f);
    p.startSize = RandomRange(0.25f, 0.45f);
    p.endSizeScale = 2.0f;
    p.startColor = color;
    p.blend = blend;
    // Emitted particles stay where they were released instead of being carried along with the car.
    p.simulationSpace = SimulationSpace::World;
    return p;
}

// Builds the scene into the current engine; returns the player car.
inline GameObject& Build() {
    RenderSettings& s = RenderSettings::Current();
    s.ambientSkyColor = Color(0.62f, 0.72f, 0.88f, 1);
    s.ambientEquatorColor = Color(0.55f, 0.52f, 0.48f, 1);
    s.ambientGroundColor = Color(0.25f, 0.24f, 0.2f, 1);
    s.fog = true;
    s.fogColor = Color(0.80f, 0.84f, 0.90f, 1);
    s.fogStartDistance = 120.0f;
    s.fogEndDistance = 420.0f;

    GameObject& sun = CreateObject("sun");
    sun.transform().SetEulerAngles(Vec3(45.0f, -35.0f, 0.0f));
    Light& light = sun.AddComponent<Light>();
    light.color = Color(1.0f, 0.96f, 0.88f, 1);
    light.intensity = 0.75f;

    GameObject& cameraObject = CreateObject("camera");
    cameraObject.SetTag(engine::kMainCameraTag);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 55.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    // Clear colour, fog and the sky's horizon share one colour so distant geometry fades into the
    // background; fogColor must therefore be set before this point.
    camera.backgroundColor = s.fogColor;
    camera.layerCullSpherical = true;
    camera.layerCullDistances[0] = 1000.0f;
    // Must stay above the dome's 400 m radius, as the dome is centred on the camera.
    camera.layerCullDistances[kSkyLayer] = 450.0f;
    camera.layerCullDistances[kNearLayer] = 50.0f;
    camera.layerCullDistances[kFarLayer] = 250.0f;
    Transform* cam = &cameraObject.transform();

    auto sky = Material::Create(Shader::Sky, Color(0.28f, 0.5f, 0.9f, 1));
    sky->SetColor("_HorizonColor", s.fogColor);
    GameObject& dome = CreateObject("sky dome");
    dome.SetLayer(kSkyLayer);
    dome.AddComponent<MeshRenderer>(Mesh::Create(MakeSphereMesh(400.0f, 24, 12, true)), sky);

    auto roadMaterial = Material::Create(Shader::Lit);
    auto chunk = Mesh::Create(RoadChunk(), "road chunk");
    for (int i = 0; i < kChunks; ++i) {
        GameObject& o = CreateObject("road");
        // Chunks start 30 m behind the car, which puts the first one inside the camera's limit,
        // and reach 370 m ahead.
        o.transform().SetPosition(DVec3(0, 0, kStartZ - 30.0 + i * kChunkLength));
        o.AddComponent<MeshRenderer>(chunk, roadMaterial);
        o.AddComponent<Traveller>().camera = cam;
    }

    const Color paints[] = {{0.85f, 0.12f, 0.1f, 1},
                            {0.95f, 0.95f, 0.97f, 1},
                            {0.15f, 0.35f, 0.8f, 1},
                            {0.95f, 0.7f, 0.1f, 1}};
    std::vector<std::shared_ptr<Material>> paintMaterials;
    for (const Color& c : paints) paintMaterials.push_back(Material::Create(Shader::Lit, c));
    const auto cars = CarMeshes();
    GameObject& player = CreateObject("player");
    player.transform().SetPosition(DVec3(0, 0, kStartZ));
    player.AddComponent<MeshRenderer>(cars[0], paintMaterials[0]);
    player.AddComponent<PlayerDriver>();
    for (int i = 1; i < 40; ++i) {
        GameObject& o = CreateObject("traffic");
        // Steps through the lanes in the order 3, 2, 1, 0 as i rises from 1.
        const float lane = kLanes[(i * 7) % 4];
        // As 97 is prime, the 39 cars get distinct slots 3.8 m apart: i = 1 lands 152.6 m ahead, i
        // = 2 at 293.2 and i = 3 at 65.2. The farthest possible slot is 376.8 m, within one loop.
        o.transform().SetPosition(DVec3(lane, 0, kStartZ + 12.0 + (i * 37 % 97) * 3.8));
        o.AddComponent<MeshRenderer>(cars[static_cast<size_t>(i % 6)],
                                     paintMaterials[static_cast<size_t>(i % 3 + 1)]);
        Traveller& t = o.AddComponent<Traveller>();
        // Speeds run from 18 to 26 m/s, all below the player's 30, so each car is overtaken and
        // later wraps. A faster one would pull away and never return.
        t.speed = 18.0f + static_cast<float>(i % 5) * 2.0f;
        t.camera = cam;
    }

    auto propMaterial = Material::Create(Shader::Lit);
    const auto props = PropMeshes();
    for (int i = 0; i < 400; ++i) {
        // Kind also settles the side, since 4 is even: trees and rocks stand at -x, lamps and
        // buildings at +x.
        const int kind = i % 4;  // tree, lamp, rock, building
        GameObject& o = CreateObject("prop");
        o.SetLayer(kind == 1 || kind == 2 ? kNearLayer : kFarLayer);
        const float side = i % 2 ? 1.0f : -1.0f;
        // Lamps stand just outside the rail posts at 9.2 m, trees and rocks 12 to 28 m out,
        // buildings at 34, 43 or 52 m. For example, i = 6 is a rock at 12 + 78 % 17 = 22 m.
        const float away = kind == 1   ? 10.5f
                           : kind == 3 ? 34.0f + (i % 3) * 9.0f
                                       : 12.0f + (i * 13 % 17);
        o.transform().SetPosition(
            DVec3(side * away, 0, kStartZ - 25.0 + (i * kLoopLength) / 400.0));
        o.transform().SetEulerAngles(
            Vec3(0, kind == 1 ? (side > 0 ? 0.0f : 180.0f) : i * 37.0f, 0));
        o.AddComponent<MeshRenderer>(props[static_cast<size_t>(kind)], propMaterial);
        o.AddComponent<Traveller>().camera = cam;
    }

    Exhaust(player, Vec3(-0.5f, 0.45f, -2.2f), 100, BlendMode::Additive,
            Color(1.0f, 0.55f, 0.15f, 1));
    Exhaust(player, Vec3(0.5f, 0.45f, -2.2f), 100, BlendMode::Additive,
            Color(1.0f, 0.55f, 0.15f, 1));
    // Smoke leaves more slowly than the flames, overriding the speed Exhaust set.
    Exhaust(player, Vec3(0.0f, 0.3f, -2.4f), 100, BlendMode::Alpha, Color(0.7f, 0.7f, 0.72f, 0.5f))
        .startSpeed = RandomRange(1.0f, 2.0f);
    for (float x : {-0.75f, 0.75f}) {
        GameObject& wheel = CreateObject("skid mark", &player);
        // Raised 3 cm to clear the asphalt at y = 0 and the lane dashes, whose tops are at 1 cm,
        // so the flat trail does not fight them for depth.
        wheel.transform().SetLocalPosition(DVec3(x, 0.03, -1.4));
        TrailRenderer& t = wheel.AddComponent<TrailRenderer>();
        t.alignment = TrailAlignment::Flat;
        // At 30 m/s this leaves a trail about 45 m long, and the 0.6 m spacing below holds it to
        // around 75 points.
        t.time = 1.5f;
        t.startWidth = t.endWidth = 0.28f;
        t.startColor = Color(0.05f, 0.05f, 0.05f, 0.8f);
        t.endColor = Color(0.05f, 0.05f, 0.05f, 0.0f);
        t.minVertexDistance = 0.6f;
    }
    ChaseCamera& chase = cameraObject.AddComponent<ChaseCamera>();
    chase.car = &player.transform();
    chase.sky = &dome.transform();
    return player;
}

}  // namespace highway
