#pragma once
// The spray puffs the game places behind cars on a wet road: one object each,
// all sharing one mesh and one unlit, alpha-blended material (drawn in one
// batch), switched off until the road is wet.
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct SprayObjects {
    engine::GameObject* root = nullptr;
    std::vector<engine::MeshRenderer*> sprays;
    std::shared_ptr<engine::Material> material;
};

SprayObjects BuildSprayObjects(int count, engine::GameObject* parent = nullptr);

}  // namespace content
