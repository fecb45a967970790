// Start-up cost of the procedural content, and the triangle count of a whole
// highway view (sky, 20 chunks with their scenery, 40 traffic vehicles, the
// player car and 20 pickups) at each quality level.
#include <benchmark/benchmark.h>

#include "content/cars/player_cars.hpp"
#include "content/effects/effect_looks.hpp"
#include "content/pickups/pickup_models.hpp"
#include "content/road/road_chunk.hpp"
#include "content/scenery/scenery_layout.hpp"
#include "content/sky/sky_dome.hpp"
#include "content/traffic/traffic_vehicles.hpp"

namespace {

using namespace content;

constexpr int kChunks = 20;
constexpr int kVehicles = 40;
constexpr int kPickups = 20;
constexpr int kSkyWidth = 512;
constexpr int kSkyHeight = 256;

size_t Triangles(const engine::MeshData& m) {
    return m.indices.size() / 3;
}

// A car model holds one wheel, one headlight and one brake lamp mesh, so each is multiplied by the
// times it is drawn: four, two and two.
size_t CarTriangles(const CarModel& c) {
    return Triangles(c.body) + Triangles(c.details) + Triangles(c.glass) + 4 * Triangles(c.wheel) +
           2 * Triangles(c.headlight) + 2 * Triangles(c.brakeLamp);
}

// Counts what is drawn, not what is stored: a mesh shared by several objects adds its triangles
// once for each of them.
size_t HighwayViewTriangles(int quality) {
    size_t total = Triangles(BuildSkyDome(1500.0f, quality));
    // The chunk and the scenery kit are the same all along the road, so they are built once; only
    // the placements are worked out per chunk index.
    const size_t chunk = Triangles(road::BuildRoadChunk(quality));
    const SceneryKit kit = BuildSceneryKit(quality);
    for (int i = 0; i < kChunks; ++i) {
        total += chunk;
        for (const SceneryPlacement& p : PlaceScenery(1, i, quality))
            total += Triangles(kit[p.mesh]);
    }
    for (int i = 0; i < kVehicles; ++i) {
        // The modulo cycles through the kinds, so the 40 vehicles are spread over them as evenly
        // as the count allows.
        const TrafficModel t = BuildTrafficVehicle(i % kTrafficKindCount, quality);
        // One wheel mesh is drawn at each wheel position, so the count follows the vehicle's own
        // number of wheels.
        total += Triangles(t.body) + t.wheelPositions.size() * Triangles(t.wheel);
    }
    total += CarTriangles(BuildPlayerCar(9, quality));
    for (int i = 0; i < kPickups; ++i) {
        total +=
            Triangles(BuildPickup(static_cast<PickupKind>(i % kPickupKindCount), quality).mesh);
    }
    return total;
}

// Everything the game builds at start-up, once.
void GenerateAll(int quality, bool skies) {
    // DoNotOptimize keeps the compiler from dropping a build whose result is never used, here and
    // below.
    for (int i = 0; i < kPlayerCarCount; ++i) benchmark::DoNotOptimize(BuildPlayerCar(i, quality));
    for (int i = 0; i < kTrafficKindCount; ++i) {
        benchmark::DoNotOptimize(BuildTrafficVehicle(i, quality));
    }
    benchmark::DoNotOptimize(road::BuildRoadChunk(quality));
    benchmark::DoNotOptimize(BuildSceneryKit(quality));
    for (int i = 0; i < kChunks; ++i) benchmark::DoNotOptimize(PlaceScenery(1, i, quality));
    for (int k = 0; k < kPickupKindCount; ++k) {
        benchmark::DoNotOptimize(BuildPickup(static_cast<PickupKind>(k), quality));
    }
    benchmark::DoNotOptimize(BuildSkyDome(1500.0f, quality));
    benchmark::DoNotOptimize(BuildFlameCone(quality));
    // The sky textures come last so that this return leaves out just them; their size is fixed,
    // whatever the quality.
    if (!skies) return;
    for (const SkyMaterial& m : SkyMaterials()) {
        benchmark::DoNotOptimize(BakeSkyTexture(m, kSkyWidth, kSkyHeight));
    }
}

void BM_PlayerCars(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kPlayerCarCount; ++i) {
            benchmark::DoNotOptimize(BuildPlayerCar(i, static_cast<int>(state.range(0))));
        }
    }
    // The cars are built again after the timed loop, so that counting triangles adds nothing to
    // the measured time.
    size_t tris = 0;
    for (int i = 0; i < kPlayerCarCount; ++i) {
        tris += CarTriangles(BuildPlayerCar(i, static_cast<int>(state.range(0))));
    }
    state.counters["triangles_per_car"] = static_cast<double>(tris) / kPlayerCarCount;
}
// DenseRange includes both ends, so this runs at quality 0, 1 and 2.
BENCHMARK(BM_PlayerCars)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SkyTextures(benchmark::State& state) {
    for (auto _ : state) {
        for (const SkyMaterial& m : SkyMaterials()) {
            benchmark::DoNotOptimize(BakeSkyTexture(m, kSkyWidth, kSkyHeight));
        }
    }
}
BENCHMARK(BM_SkyTextures)->Unit(benchmark::kMillisecond);

// The start-up figure with and without the six sky textures.
void BM_AllContent(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    for (auto _ : state) GenerateAll(quality, state.range(1) != 0);
    // Also counted outside the timing; it depends on quality alone, so both skies settings report
    // the same figure.
    state.counters["highway_view_triangles"] = static_cast<double>(HighwayViewTriangles(quality));
}
// Three qualities times two skies settings give six runs; the names follow the order of range(0)
// and range(1).
BENCHMARK(BM_AllContent)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"quality", "skies"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
