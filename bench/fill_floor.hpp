#pragma once
// The fill floor: a clear, then one lit quad over the whole screen, every
// pixel shaded once at full resolution with no anti-aliasing, by a frozen
// copy of the lit shader (lighting and fog per pixel). Other frames are
// reported as multiples of it, which hold on a loaded machine where
// milliseconds do not, and mean the same thing as the renderer changes.
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "frozen_lit_quad.hpp"

namespace bench {

inline constexpr engine::QualityLevel kFloorQuality{
    .renderScale = 1.0f, .msaaSamples = 0, .particleScale = 1.0f};

inline void BuildFillFloor() {
    using namespace engine;
    GameObject& camera = CreateObject("camera");
    camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
    CreateObject("quad").AddComponent<FrozenLitQuad>();
}

}  // namespace bench
