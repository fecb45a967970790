// Cost of the road streaming and time-of-day calls, and proof that they
// allocate nothing: recycling the rearmost of twelve 100 m chunks (each with
// its trigger volume), one frame of laying twelve chunks end to end (with its
// debug lines formatted but filtered out), and one phase change.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "game/base/tags.hpp"
#include "game/world/chunk_placement.hpp"
#include "game/world/road_chunks.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"

namespace {

using namespace engine;

constexpr float kChunkLength_m = 100.0f;
constexpr int kChunks = 12;

std::vector<GameObject*> MakeRoad() {
    auto mesh = Mesh::Create(MakeBoxMesh({20.0f, 0.2f, kChunkLength_m}));
    std::vector<GameObject*> road;
    for (int i = 0; i < kChunks; ++i) {
        GameObject& chunk = CreateObject("Chunk");
        chunk.AddComponent<MeshRenderer>(mesh, nullptr);
        chunk.transform().SetPosition({0.0, 0.0, i * (kChunkLength_m - game::kChunkOverlap_m)});
        GameObject& trigger = CreateObject("Respawn", &chunk);
        trigger.SetTag(game::Tags::kRespawn);
        trigger.AddComponent<BoxCollider>().isTrigger = true;
        road.push_back(&chunk);
    }
    return road;
}

// Times `work` per call and reports the allocations it made.
template <class Work>
void Measure(benchmark::State& state, Work&& work) {
    work();  // warm-up: caches of the placements filled
    const long long before = bench::allocations;
    long calls = 0;
    for (auto _ : state) {
        work();
        ++calls;
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(calls);
}

void SpawnRoad(benchmark::State& state) {
    Engine engine;
    auto& spawner = CreateObject("RoadSpawner").AddComponent<game::RoadSpawner>();
    spawner.roads = MakeRoad();
    Measure(state, [&] { spawner.SpawnRoad(); });
}
BENCHMARK(SpawnRoad)->Unit(benchmark::kNanosecond);

void ChunkPlacementFrame(benchmark::State& state) {
    Engine engine;
    Log::SetMinimumLevel(Log::Level::Error);
    auto& placement = CreateObject("Placement").AddComponent<game::ChunkPlacement>();
    placement.roads = MakeRoad();
    Measure(state, [&] { placement.Update(); });
}
BENCHMARK(ChunkPlacementFrame)->Unit(benchmark::kNanosecond);

void ChangeSkybox(benchmark::State& state) {
    Engine engine;
    auto& blender = CreateObject("SkyboxBlender").AddComponent<game::SkyboxBlender>();
    blender.directionalLight = &CreateObject("Sun").AddComponent<Light>();
    blender._renderer = &CreateObject("Skydome").AddComponent<MeshRenderer>();
    for (auto* set : {&blender.dayMaterials, &blender.eveningMaterials, &blender.nightMaterials}) {
        for (int i = 0; i < 3; ++i) set->push_back(Material::Create(Shader::Sky));
    }
    blender._materials.resize(3);
    for (int i = 0; i < 8; ++i) blender._environmentMaterials.push_back(Material::Create());
    Measure(state, [&] { blender.ChangeSkybox(); });
}
BENCHMARK(ChangeSkybox)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
