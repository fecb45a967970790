#pragma once
// Scene-wide look: three-colour ambient light, the sky material drawn behind
// cameras that clear to the sky, and linear distance fog. One per engine;
// scene builders set what their scene needs.
#include <memory>

#include "engine/core/math.hpp"

namespace engine {

class Material;

struct RenderSettings {
    // Ambient light from above, from the horizon band and from below.
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;  // Shader::Sky; none leaves the clear colour
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;  // world units from the camera
    float fogEndDistance = 300.0f;

    // The settings of the current engine.
    static RenderSettings& Current();
};

}  // namespace engine
