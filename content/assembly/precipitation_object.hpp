#pragma once
// The rain and the snow as one scene object to carry with the camera: each a
// child drawn with its own unlit, alpha-blended material, switched off until
// the weather brings it.
#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct PrecipitationObject {
    engine::GameObject* root = nullptr;
    engine::MeshRenderer* rain = nullptr;
    engine::MeshRenderer* snow = nullptr;
};

PrecipitationObject BuildPrecipitationObject(int quality, engine::GameObject* parent = nullptr);

}  // namespace content
