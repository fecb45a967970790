#pragma once
// A directional light: it shines along its transform's forward (+z) axis.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class LightType : uint8_t { Directional };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.956f, 0.839f, 1.0f};
    float intensity = 1.0f;

    // The way the light travels, in world axes.
    Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
