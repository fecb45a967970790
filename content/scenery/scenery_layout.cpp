/*
 * Turns a seed, a chunk index and a quality level into the prop placements of one road chunk.
 * PlaceScenery mixes seed and index into one random stream, and FixedProps, PickTheme and the
 * scatter loop draw from it in turn. The order of those draws is part of the result: adding,
 * removing or moving one shifts what the later draws return. Quality changes only the number of
 * scattered props, so the fixed props and the theme come out the same at each level.
 */
#include "content/scenery/scenery_layout.hpp"

#include <algorithm>

#include "content/mesh/seeded_random.hpp"
#include "content/road/road_layout.hpp"

namespace content {
namespace {

using road::kBarrierInnerX_m;
using road::kChunkLength_m;

// Share of the full prop count drawn at each quality level.
constexpr float kDensity[] = {0.45f, 0.7f, 1.0f};

struct Scatter {
    SceneryMesh mesh;
    int count;         // at full density
    float minX, maxX;  // distance from the road's centre line, either side
    float minScale, maxScale;
};

// What each kind of chunk scatters. Near props sit just beyond the barriers;
// trees thin out into the distance where hills and buildings take over.
constexpr Scatter kCountryside[] = {
    {SceneryMesh::Bush, 6, 12.0f, 20.0f, 0.7f, 1.4f},
    {SceneryMesh::Conifer, 10, 17.0f, 60.0f, 0.8f, 1.5f},
    {SceneryMesh::BroadTree, 9, 17.0f, 70.0f, 0.8f, 1.4f},
    {SceneryMesh::Hill, 2, 110.0f, 220.0f, 70.0f, 150.0f},
};
constexpr Scatter kForest[] = {
    {SceneryMesh::Bush, 5, 12.0f, 18.0f, 0.7f, 1.3f},
    {SceneryMesh::Conifer, 22, 16.0f, 55.0f, 0.9f, 1.7f},
    {SceneryMesh::BroadTree, 4, 18.0f, 50.0f, 0.9f, 1.4f},
    {SceneryMesh::Hill, 1, 120.0f, 220.0f, 90.0f, 160.0f},
};
constexpr Scatter kTown[] = {
    {SceneryMesh::Bush, 5, 12.0f, 18.0f, 0.7f, 1.2f},
    {SceneryMesh::BroadTree, 6, 17.0f, 35.0f, 0.8f, 1.2f},
    {SceneryMesh::House, 5, 32.0f, 70.0f, 0.9f, 1.2f},
    {SceneryMesh::Warehouse, 1, 45.0f, 80.0f, 0.9f, 1.1f},
    {SceneryMesh::Tower, 2, 70.0f, 140.0f, 0.8f, 1.3f},
};

struct Theme {
    const Scatter* scatters;
    size_t count;
    float weight;
};
constexpr Theme kThemes[] = {{kCountryside, std::size(kCountryside), 0.5f},
                             {kForest, std::size(kForest), 0.25f},
                             {kTown, std::size(kTown), 0.25f}};

// Treats the weights as slices laid end to end and takes each off the roll until it fits. A roll
// of 0.6 misses countryside (0.5), leaves 0.1 and lands in forest (0.25). Keep the sum of the
// weights at 1; a roll past the last slice falls back to countryside.
const Theme& PickTheme(SeededRandom& rng) {
    float roll = rng.Value();
    for (const Theme& t : kThemes) {
        if (roll < t.weight) return t;
        roll -= t.weight;
    }
    return kThemes[0];
}

void FixedProps(std::vector<SceneryPlacement>& out, SeededRandom& rng, int chunkIndex) {
    const float barrierTop = road::kBarrierHeight_m;
    const float lampX = -kBarrierInnerX_m - 0.3f;
    for (float z : {0.0f, kChunkLength_m * 0.5f}) {
        out.push_back({SceneryMesh::LampPost, {lampX, barrierTop, z + 5.0f}, 0.0f, 1.0f});
    }
    for (float z = 25.0f; z < kChunkLength_m; z += 50.0f) {
        out.push_back({SceneryMesh::MarkerPost, {kBarrierInnerX_m + 1.2f, -0.1f, z}, 0.0f, 1.0f});
    }
    if (rng.Chance(0.3f)) {
        out.push_back({SceneryMesh::SignBoard,
                       {kBarrierInnerX_m + 3.0f, -0.2f, rng.Range(20.0f, 80.0f)},
                       0.0f,
                       1.0f});
    }
    if (rng.Chance(0.15f)) {
        out.push_back({SceneryMesh::Gantry, {0.0f, 0.0f, 70.0f}, 0.0f, 1.0f});
    }
    // Pylons march in a line across the fields, one every third chunk.
    if (chunkIndex % 3 == 0) {
        // Tested on the index, not on the random stream, so the spacing holds for any seed.
        out.push_back({SceneryMesh::Pylon, {85.0f, -0.45f, 40.0f}, 90.0f, 1.0f});
    }
}

}  // namespace

std::vector<SceneryPlacement> PlaceScenery(uint64_t seed, int chunkIndex, int quality) {
    SeededRandom rng(SeededRandom::Mix(seed, static_cast<uint64_t>(chunkIndex)));
    const float density = kDensity[std::clamp(quality, 0, 2)];
    std::vector<SceneryPlacement> out;
    FixedProps(out, rng, chunkIndex);
    const Theme& theme = PickTheme(rng);
    for (size_t i = 0; i < theme.count; ++i) {
        const Scatter& s = theme.scatters[i];
        // Rounds to the nearest count but keeps at least one, so rare kinds survive low quality:
        // at density 0.45, 6 bushes give 2.7 and become 3, while 1 hill gives 0.45, rounds to 0
        // and is raised to 1.
        const int n = std::max(1, static_cast<int>(static_cast<float>(s.count) * density + 0.5f));
        for (int k = 0; k < n; ++k) {
            const float x = rng.Sign() * rng.Range(s.minX, s.maxX);
            const float z = rng.Range(0.0f, kChunkLength_m);
            // Ground drops into the ditch past the barriers.
            const float y = s.mesh == SceneryMesh::Bush ? -0.3f : -0.45f;
            // A braced list is evaluated left to right, so yaw is always drawn before scale.
            out.push_back(
                {s.mesh, {x, y, z}, rng.Range(0.0f, 360.0f), rng.Range(s.minScale, s.maxScale)});
        }
    }
    return out;
}

}  // namespace content
