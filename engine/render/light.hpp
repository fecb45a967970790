#pragma once
// A directional light shines along its transform's forward (+z) axis. A point
// light lights nothing directly: it shows as its glint on a glossy surface (a
// wet road), the mirror image of the light drawn out towards the viewer.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class LightType : uint8_t { Directional, Point };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.956f, 0.839f, 1.0f};
    float intensity = 1.0f;
    // Point lights: how far off the glint still shows, and the lamp's size,
    // which sets how wide its glint is.
    float range = 60.0f;
    float size = 0.4f;

    // The way the light travels, in world axes.
    Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
