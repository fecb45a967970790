#pragma once
// Raindrops on the windscreen: one object each, sharing one mesh and one
// unlit, alpha-blended material, children of the glass they sit on.
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct RaindropObjects {
    engine::GameObject* root = nullptr;
    std::vector<engine::MeshRenderer*> drops;
    std::shared_ptr<engine::Material> material;
};

RaindropObjects BuildRaindropObjects(int count, engine::GameObject* glass);

}  // namespace content
