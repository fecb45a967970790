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
    kCount
};
inline constexpr int kSceneryMeshCount = static_cast<int>(SceneryMesh::kCount);

enum class SceneryLayer : uint8_t { Near, Far };
constexpr SceneryLayer LayerOf(SceneryMesh mesh) {
    return mesh < SceneryMesh::Conifer ? SceneryLayer::Near : SceneryLayer::Far;
}

struct SceneryKit {
    std::array<engine::MeshData, kSceneryMeshCount> meshes;
    const engine::MeshData& operator[](SceneryMesh m) const { return meshes[static_cast<int>(m)]; }
};

SceneryKit BuildSceneryKit(int quality);

}  // namespace content
