#pragma once
// Roadside props, each built once and drawn many times (instanced) from the
// placements of every chunk.
#include <array>
#include <cstdint>

#include "engine/render/mesh.hpp"

namespace content {

enum class SceneryMesh : uint8_t {
    // Near-detail layer: close to the road, small, culled early.
    LampPost,
    MarkerPost,
    Bush,
    SignBoard,
    Gantry,
    Rock,
    Cactus,
    SnowBank,
    // Far-detail layer: big, cheap shapes seen from far away.
    Conifer,
    BroadTree,
    Hill,
    House,
    Tower,
    Warehouse,
    Pylon,
    Palm,
    SnowPine,
    Dune,
    Crag,
    Mountain,
    Skyscraper,
    // The lit panes of a building, standing where the building stands.
    HouseWindows,
    TowerWindows,
    SkyscraperWindows,
    // Road layer: seen as far as the road is, so a mountain never pops in.
    TunnelShell,  // walls, roof and lamps of one chunk's length
    TunnelRidge,  // the rock over it
    TunnelMouth,  // the rock face with the way in, facing -z
    kCount
};
inline constexpr int kSceneryMeshCount = static_cast<int>(SceneryMesh::kCount);

enum class SceneryLayer : uint8_t { Near, Far, Road };
constexpr SceneryLayer LayerOf(SceneryMesh mesh) {
    if (mesh >= SceneryMesh::TunnelShell) return SceneryLayer::Road;
    return mesh < SceneryMesh::Conifer ? SceneryLayer::Near : SceneryLayer::Far;
}

// What lights a prop: the day's sun and sky, the tunnel's own lamps (the same
// by day and night), or the windows' glow that follows the time of day.
enum class ScenerySource : uint8_t { Daylight, TunnelLamps, Windows };
constexpr ScenerySource LightOf(SceneryMesh mesh) {
    if (mesh == SceneryMesh::TunnelShell) return ScenerySource::TunnelLamps;
    if (mesh >= SceneryMesh::HouseWindows && mesh <= SceneryMesh::SkyscraperWindows) {
        return ScenerySource::Windows;
    }
    return ScenerySource::Daylight;
}
// The panes that light up at night on `building`, or `building` itself when
// it has none.
constexpr SceneryMesh WindowsOf(SceneryMesh building) {
    switch (building) {
        case SceneryMesh::House:
            return SceneryMesh::HouseWindows;
        case SceneryMesh::Tower:
            return SceneryMesh::TowerWindows;
        case SceneryMesh::Skyscraper:
            return SceneryMesh::SkyscraperWindows;
        default:
            return building;
    }
}

struct SceneryKit {
    std::array<engine::MeshData, kSceneryMeshCount> meshes;
    const engine::MeshData& operator[](SceneryMesh m) const { return meshes[static_cast<int>(m)]; }
};

SceneryKit BuildSceneryKit(int quality);

// The centre of a lamp post's glowing head, from the foot of the post.
inline constexpr engine::Vec3 kLampPostLight{2.9f, 9.69f, 0.0f};

}  // namespace content
