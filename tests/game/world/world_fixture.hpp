#pragma once
// Road chunks for the streaming tests: boxes whose mesh runs from the object's
// origin to `length` along +z, as the real chunks do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "support/test_engine.hpp"

namespace world_fixture {

inline engine::GameObject& MakeChunk(const std::string& name, float length,
                                     const engine::DVec3& position) {
    engine::MeshData data;
    engine::AppendMesh(data, engine::MakeBoxMesh({20.0f, 0.2f, length}),
                       {0.0f, -0.1f, length * 0.5f});
    engine::GameObject& chunk = engine::CreateObject(name);
    chunk.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(std::move(data)), nullptr);
    chunk.transform().SetPosition(position);
    return chunk;
}

// Chunks of the given lengths laid end to end from z = 0 with the 0.01 overlap.
inline std::vector<engine::GameObject*> MakeRoad(const std::vector<float>& lengths) {
    std::vector<engine::GameObject*> road;
    double z = 0.0;
    for (float length : lengths) {
        road.push_back(&MakeChunk("Chunk" + std::to_string(road.size()), length, {0.0, 0.0, z}));
        z += double(length) - 0.01;
    }
    return road;
}

inline double StartZ(const engine::GameObject& chunk) {
    const auto& p = chunk.GetComponent<engine::MeshRenderer>()->placement();
    return p.boundsCenter.z - p.boundsExtents.z;
}

inline double EndZ(const engine::GameObject& chunk) {
    const auto& p = chunk.GetComponent<engine::MeshRenderer>()->placement();
    return p.boundsCenter.z + p.boundsExtents.z;
}

}  // namespace world_fixture
