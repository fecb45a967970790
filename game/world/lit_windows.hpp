#pragma once
// The buildings' lit panes follow the time of day: dull glass by day, lights
// coming on in the evening and glowing at night. Each change of phase eases
// in over a few seconds, so the windows light up as night falls rather than
// at a stroke.
#include <array>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Material;
}

namespace game {

class SkyboxBlender;

class LitWindows : public engine::Component {
  public:
    std::shared_ptr<engine::Material> windows;
    const SkyboxBlender* timeOfDay = nullptr;
    std::array<engine::Color, 3> glow{};  // day, evening, night
    float fadeSeconds = 4.0f;

    void Start() override;
    void Update() override;

  private:
    int phase_ = 0;
    engine::Color from_{1.0f};
    float eased_ = 1.0f;  // of the way from `from_` to the phase's glow
};

}  // namespace game
