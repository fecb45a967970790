#pragma once
// The heat shimmer as a scene object to carry with the camera: one unlit,
// alpha-blended renderer of its own, switched off until the desert's sun
// brings it.
#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

engine::MeshRenderer& BuildShimmerObject(engine::GameObject* parent = nullptr);

}  // namespace content
