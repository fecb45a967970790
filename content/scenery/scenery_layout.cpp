#include "content/scenery/scenery_layout.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "content/mesh/seeded_random.hpp"
#include "content/road/road_layout.hpp"
#include "content/road/roadside.hpp"

namespace content {
namespace {

using road::kBarrierInnerX_m;
using road::kChunkLength_m;

// Share of the full prop count drawn at each quality level.
constexpr float kDensity[] = {0.45f, 0.7f, 1.0f};

enum class Side : uint8_t { Either, Left, Right };

struct Scatter {
    SceneryMesh mesh;
    int count;         // at full density
    float minX, maxX;  // distance from the road's centre line
    float minScale, maxScale;
    Side side = Side::Either;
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
// The sea lies to the right, below the wall: only rocks stand in it.
constexpr Scatter kCoast[] = {
    {SceneryMesh::Bush, 5, 12.0f, 18.0f, 0.7f, 1.2f, Side::Left},
    {SceneryMesh::Palm, 7, 16.0f, 40.0f, 0.8f, 1.3f, Side::Left},
    {SceneryMesh::BroadTree, 3, 25.0f, 60.0f, 0.8f, 1.2f, Side::Left},
    {SceneryMesh::Crag, 2, 70.0f, 150.0f, 50.0f, 110.0f, Side::Left},
    {SceneryMesh::Rock, 4, 20.0f, 70.0f, 1.0f, 3.5f, Side::Right},
};
constexpr Scatter kDesert[] = {
    {SceneryMesh::Rock, 5, 12.0f, 30.0f, 0.5f, 1.8f},
    {SceneryMesh::Cactus, 7, 14.0f, 45.0f, 0.7f, 1.3f},
    {SceneryMesh::Dune, 3, 85.0f, 220.0f, 60.0f, 140.0f},  // foot clear of the verge
    {SceneryMesh::Crag, 1, 120.0f, 220.0f, 60.0f, 120.0f},
};
constexpr Scatter kMountains[] = {
    {SceneryMesh::SnowBank, 6, 11.5f, 15.0f, 0.7f, 1.3f},
    {SceneryMesh::SnowPine, 18, 17.0f, 70.0f, 0.8f, 1.6f},
    {SceneryMesh::Rock, 3, 14.0f, 40.0f, 0.8f, 2.0f},
    {SceneryMesh::Mountain, 1, 300.0f, 420.0f, 250.0f, 380.0f},  // foot 100 m off at least
};
constexpr Scatter kSnowForest[] = {
    {SceneryMesh::SnowBank, 4, 11.5f, 15.0f, 0.7f, 1.2f},
    {SceneryMesh::SnowPine, 16, 16.0f, 55.0f, 0.9f, 1.7f},
    {SceneryMesh::Conifer, 6, 30.0f, 60.0f, 0.9f, 1.5f},
    {SceneryMesh::Mountain, 1, 300.0f, 420.0f, 250.0f, 380.0f},
};
constexpr Scatter kCity[] = {
    {SceneryMesh::Bush, 3, 12.0f, 16.0f, 0.6f, 1.0f},
    {SceneryMesh::BroadTree, 3, 17.0f, 28.0f, 0.7f, 1.0f},
    {SceneryMesh::Tower, 4, 36.0f, 80.0f, 0.8f, 1.3f},
    {SceneryMesh::Skyscraper, 3, 50.0f, 140.0f, 0.7f, 1.3f},
    {SceneryMesh::Warehouse, 1, 45.0f, 90.0f, 0.9f, 1.1f},
};

struct Theme {
    std::span<const Scatter> scatters;
    float weight;
};
constexpr Theme kCountrysideThemes[] = {{kCountryside, 0.5f}, {kForest, 0.25f}, {kTown, 0.25f}};
constexpr Theme kCoastThemes[] = {{kCoast, 1.0f}};
constexpr Theme kDesertThemes[] = {{kDesert, 1.0f}};
constexpr Theme kMountainThemes[] = {{kMountains, 0.7f}, {kSnowForest, 0.3f}};
constexpr Theme kCityThemes[] = {{kCity, 0.7f}, {kTown, 0.3f}};

struct PlaceProps {
    std::span<const Theme> themes;
    bool pylons;  // a power line across the fields
};
// By Place.
constexpr PlaceProps kPlaces[] = {{kCountrysideThemes, true},
                                  {kCoastThemes, false},
                                  {kDesertThemes, true},
                                  {kMountainThemes, false},
                                  {kCityThemes, false}};

const PlaceProps& PropsOf(Place place) {
    return kPlaces[static_cast<size_t>(place)];
}

std::span<const Scatter> PickTheme(Place place, SeededRandom& rng) {
    float roll = rng.Value();
    const auto themes = PropsOf(place).themes;
    for (const Theme& t : themes) {
        if (roll < t.weight) return t.scatters;
        roll -= t.weight;
    }
    return themes.front().scatters;
}

// The ground's height at `x` in one place: the verge falls from the gravel
// strip to the ditch 16 m out, then the land runs flat.
float GroundY(Place place, float x) {
    const road::GroundSide& side =
        x < 0.0f ? road::RoadsideOf(place).left : road::RoadsideOf(place).right;
    const float out = std::fabs(x);
    const float vergeStart = kBarrierInnerX_m + 0.8f;
    if (out >= 16.0f) return side.farY;
    const float t = std::clamp((out - vergeStart) / (16.0f - vergeStart), 0.0f, 1.0f);
    return std::lerp(-0.02f, side.ditchY, t);
}

float GroundY(const RoadStretch& stretch, float x, float z) {
    return std::lerp(GroundY(stretch.from, x), GroundY(stretch.to, x),
                     stretch.ToShareAt(z, kChunkLength_m));
}

float SideSign(Side side, SeededRandom& rng) {
    switch (side) {
        case Side::Left:
            return -1.0f;
        case Side::Right:
            return 1.0f;
        case Side::Either:
            break;
    }
    return rng.Sign();
}

// The street lamps stand on the central barrier, two a chunk.
constexpr engine::Vec3 kLampFeet[] = {
    {-kBarrierInnerX_m - 0.3f, road::kBarrierHeight_m, 5.0f},
    {-kBarrierInnerX_m - 0.3f, road::kBarrierHeight_m, kChunkLength_m * 0.5f + 5.0f}};

// Inside a tunnel the chunk holds its shell and the rock over it, and the
// faces where it opens and closes; nothing else stands in the mountain.
void TunnelProps(std::vector<SceneryPlacement>& out, const TunnelPart& tunnel) {
    out.push_back({SceneryMesh::TunnelShell, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f});
    out.push_back({SceneryMesh::TunnelRidge, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f});
    if (tunnel.opens) out.push_back({SceneryMesh::TunnelMouth, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f});
    if (tunnel.closes) {
        out.push_back({SceneryMesh::TunnelMouth, {0.0f, 0.0f, kChunkLength_m}, 180.0f, 1.0f});
    }
}

void FixedProps(std::vector<SceneryPlacement>& out, SeededRandom& rng, int chunkIndex,
                const RoadStretch& stretch) {
    for (const engine::Vec3& foot : kLampFeet) {
        out.push_back({SceneryMesh::LampPost, foot, 0.0f, 1.0f});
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
    constexpr float kPylonZ = 40.0f;
    const bool toSide = stretch.ToShareAt(kPylonZ, kChunkLength_m) >= 0.5f;
    if (chunkIndex % 3 == 0 && PropsOf(toSide ? stretch.to : stretch.from).pylons) {
        out.push_back({SceneryMesh::Pylon, {85.0f, -0.45f, kPylonZ}, 90.0f, 1.0f});
    }
}

// One place's scattered props; across a blend each prop stands only where its
// place's share of the road is, so one place's props thin out as the next
// one's thicken.
void ScatterProps(std::vector<SceneryPlacement>& out, SeededRandom& rng, float density,
                  const RoadStretch& stretch, bool isTo) {
    const Place place = isTo ? stretch.to : stretch.from;
    for (const Scatter& s : PickTheme(place, rng)) {
        const int n = std::max(1, static_cast<int>(static_cast<float>(s.count) * density + 0.5f));
        for (int k = 0; k < n; ++k) {
            const float x = SideSign(s.side, rng) * rng.Range(s.minX, s.maxX);
            const float z = rng.Range(0.0f, kChunkLength_m);
            const float yaw = rng.Range(0.0f, 360.0f);
            const float scale = rng.Range(s.minScale, s.maxScale);
            const float share = stretch.ToShareAt(z, kChunkLength_m);
            const bool stands =
                stretch.IsPlain() || (isTo ? rng.Value() < share : rng.Value() >= share);
            if (!stands) continue;
            const engine::Vec3 at(x, GroundY(stretch, x, z), z);
            out.push_back({s.mesh, at, yaw, scale});
            if (WindowsOf(s.mesh) != s.mesh) out.push_back({WindowsOf(s.mesh), at, yaw, scale});
        }
    }
}

}  // namespace

std::vector<SceneryPlacement> PlaceScenery(uint64_t seed, int chunkIndex, int quality,
                                           const RoadStretch& stretch) {
    SeededRandom rng(SeededRandom::Mix(seed, static_cast<uint64_t>(chunkIndex)));
    const float density = kDensity[std::clamp(quality, 0, 2)];
    std::vector<SceneryPlacement> out;
    if (stretch.tunnel.inside) {
        TunnelProps(out, stretch.tunnel);
        return out;
    }
    FixedProps(out, rng, chunkIndex, stretch);
    ScatterProps(out, rng, density, stretch, false);
    if (!stretch.IsPlain()) ScatterProps(out, rng, density, stretch, true);
    return out;
}

std::vector<engine::Vec3> StreetLampLights() {
    std::vector<engine::Vec3> lights;
    for (const engine::Vec3& foot : kLampFeet) lights.push_back(foot + kLampPostLight);
    return lights;
}

int MostPropsPerChunk(int quality) {
    const float density = kDensity[std::clamp(quality, 0, 2)];
    int most = 0;
    for (const PlaceProps& place : kPlaces) {
        for (const Theme& theme : place.themes) {
            int count = 0;
            for (const Scatter& s : theme.scatters) {
                const int copies = WindowsOf(s.mesh) != s.mesh ? 2 : 1;
                count +=
                    copies *
                    std::max(1, static_cast<int>(static_cast<float>(s.count) * density + 0.5f));
            }
            most = std::max(most, count);
        }
    }
    // Two lamps, two markers, a sign, a gantry and a pylon (more than a
    // tunnel's four pieces); a blend draws two places' props but keeps at
    // most all of both. A building's lit windows are a prop of their own.
    constexpr int kFixed = 7;
    return kFixed + 2 * most;
}

}  // namespace content
