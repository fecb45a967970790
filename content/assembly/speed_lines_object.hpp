#pragma once
// The speed lines as one scene object to carry with the camera, drawn with
// their own unlit, alpha-blended material; switched off until the car is fast.
#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

engine::MeshRenderer& BuildSpeedLinesObject(int quality, engine::GameObject* parent = nullptr);

}  // namespace content
