// A simulated half hour of driving over the streamed road: a car with a
// kinematic body drives along +z through the chunks' "Respawn" and
// "SkyboxTrigger" trigger volumes (engine physics), which answer it as the
// game's do, while the camera switches between the chase views. After every
// frame the chunks' bounds must cover the view from the camera to its far
// clip without a gap.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "game/base/tags.hpp"
#include "game/world/player_trigger.hpp"
#include "game/world/road_chunks.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"
#include "world_fixture.hpp"

namespace {

using namespace world_fixture;
using engine::DVec3;

constexpr float kChunkLength_m = 100.0f;
constexpr float kFarClip_m = 1000.0f;
constexpr double kCarStartZ_m = 40.0;  // between chunk 0's trigger and chunk 1's
constexpr int kSkyChunk = 6;           // the one chunk of the pool with a sky trigger
constexpr double kSkyTriggerLocalZ_m = 60.0;
constexpr double kCarHalfLength_m = 2.2;

// Drives along +z at a speed that swings between 17.5 and 62.5 m/s (braking
// floor to nitro top speed).
class TestDriver : public engine::Component {
  public:
    float speed() const { return 40.0f + 22.5f * std::sin(engine::Time::time() / 20.0f); }

    void Update() override {
        transform().Translate({0.0, 0.0, double(speed() * engine::Time::deltaTime())},
                              engine::Space::World);
    }
};

// Cycles the camera through the top view (8.5 m behind and above), the third
// person view (4 m behind) and the hood view (1.5 m ahead), ten seconds each.
class TestChaseCamera : public engine::Component {
  public:
    engine::Transform* car = nullptr;
    void LateUpdate() override {
        constexpr double kOffsets[][2] = {{-8.5, 8.5}, {-4.0, 1.8}, {1.5, 1.1}};
        const auto view = static_cast<int>(engine::Time::time() / 10.0f) % 3;
        const DVec3 c = car->position();
        transform().SetPosition({0.0, kOffsets[view][1], c.z + kOffsets[view][0]});
    }
};

void AddTrigger(engine::GameObject& chunk, const char* tag, double localZ,
                std::function<void()> onPlayerEnter) {
    engine::GameObject& volume = engine::CreateObject(tag, &chunk);
    volume.SetTag(tag);
    volume.transform().SetLocalPosition({0.0, 0.0, localZ});
    auto& trigger = volume.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {20.0f, 4.0f, game::kRespawnTriggerDepth_m};
    trigger.center = {0.0f, 2.0f, 0.0f};
    volume.AddComponent<game::PlayerTrigger>().onPlayerEnter = std::move(onPlayerEnter);
}

class EndlessRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<engine::PhysicsWorld>());
        const int count = game::RoadChunksToFill(kFarClip_m, kChunkLength_m);
        road = MakeRoad(std::vector<float>(static_cast<size_t>(count), kChunkLength_m));
        auto& spawner = engine::CreateObject("RoadSpawner").AddComponent<game::RoadSpawner>();
        spawner.roads = road;
        game::SkyboxBlender& blender = Blender();
        for (engine::GameObject* chunk : road) {
            AddTrigger(*chunk, "Respawn", game::kRespawnTriggerLocalZ_m, [this, &spawner] {
                spawner.SpawnRoad();
                ++respawns;
            });
        }
        AddTrigger(*road[kSkyChunk], "SkyboxTrigger", kSkyTriggerLocalZ_m, [this, &blender] {
            blender.ChangeSkybox();
            ++skyChanges;
        });

        engine::GameObject& car = engine::CreateObject("Car");
        car.SetTag(game::Tags::kPlayer);
        car.transform().SetPosition({0.0, 0.5, kCarStartZ_m});
        car.AddComponent<engine::Rigidbody>().isKinematic = true;
        car.AddComponent<engine::BoxCollider>().size = {1.8f, 1.4f, float(2 * kCarHalfLength_m)};
        driver = &car.AddComponent<TestDriver>();

        engine::GameObject& cameraObject = engine::CreateObject("Main Camera");
        cameraObject.SetTag(game::Tags::kMainCamera);
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->farClipPlane = kFarClip_m;
        cameraObject.AddComponent<TestChaseCamera>().car = &car.transform();
    }

    game::SkyboxBlender& Blender() {
        auto& blender = engine::CreateObject("SkyboxBlender").AddComponent<game::SkyboxBlender>();
        blender.directionalLight = &engine::CreateObject("Sun").AddComponent<engine::Light>();
        blender._renderer = &engine::CreateObject("Skydome").AddComponent<engine::MeshRenderer>();
        for (auto* set :
             {&blender.dayMaterials, &blender.eveningMaterials, &blender.nightMaterials}) {
            set->push_back(engine::Material::Create(engine::Shader::Sky));
        }
        blender._materials.resize(3);
        return blender;
    }

    // The stretch from the camera to its far clip not covered by any chunk, or
    // a negative value when the road reaches the far clip unbroken; also fails
    // the frame if a chunk left the road axis.
    double FirstUncoveredZ() const {
        std::vector<std::pair<double, double>> spans;
        for (const engine::GameObject* chunk : road) {
            spans.emplace_back(StartZ(*chunk), EndZ(*chunk));
            const DVec3 p = chunk->transform().position();
            if (p.x != 0.0 || p.y != 0.0) return p.z;
        }
        std::sort(spans.begin(), spans.end());
        const double cameraZ = camera->transform().position().z;
        const double farZ = cameraZ + double(camera->farClipPlane);
        double covered = cameraZ;
        for (const auto& [start, end] : spans) {
            if (end < covered) continue;
            if (start > covered) return covered;
            covered = end;
        }
        return covered >= farZ ? -1.0 : covered;
    }

    testing_support::TestEngine e;
    std::vector<engine::GameObject*> road;
    TestDriver* driver = nullptr;
    engine::Camera* camera = nullptr;
    int respawns = 0;
    int skyChanges = 0;
};

TEST_F(EndlessRoad, HalfAnHourOfDrivingNeverOpensAGapAheadOfTheCamera) {
    constexpr int kFrames = 30 * 60 * 60;
    int gapFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        e->RunFrame();
        const double gapZ = FirstUncoveredZ();
        if (gapZ >= 0.0 && gapFrames++ == 0) {
            ADD_FAILURE() << "first gap at frame " << frame << ", z " << gapZ << ", camera z "
                          << camera->transform().position().z;
        }
    }
    EXPECT_EQ(gapFrames, 0);

    // One "Respawn" per chunk pitch driven, one sky change per lap of the pool.
    const double pitch = kChunkLength_m - game::kChunkOverlap_m;
    const double driven = driver->transform().position().z - kCarStartZ_m;
    EXPECT_GT(driven, 60'000.0) << "half an hour at 17.5..62.5 m/s";
    const double firstRespawnZ =
        pitch + game::kRespawnTriggerLocalZ_m - game::kRespawnTriggerDepth_m / 2 - kCarHalfLength_m;
    const double carZ = driver->transform().position().z;
    EXPECT_NEAR(respawns, 1 + std::floor((carZ - firstRespawnZ) / pitch), 1.0);
    const double lap = pitch * double(road.size());
    const double firstSkyZ = kSkyChunk * pitch + kSkyTriggerLocalZ_m -
                             game::kRespawnTriggerDepth_m / 2 - kCarHalfLength_m;
    EXPECT_NEAR(skyChanges, 1 + std::floor((carZ - firstSkyZ) / lap), 1.0);
}

}  // namespace
