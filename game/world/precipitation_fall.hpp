#pragma once
// Carries the rain and snow with the camera and lets them fall: each slides
// down through one fall height and starts over (its mesh holds two falls
// stacked, so the box stays full), shown as strongly as the weather says,
// and not at all under a tunnel's roof.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class TunnelShade;
class WeatherCycle;

// Drops, flakes and spray are unlit: they take their brightness from the air's
// (the fog's colour times `gain`), so they glint by day and stay dim at night.
engine::Color LitByTheAir(float gain, float alpha);

class PrecipitationFall : public engine::Component {
  public:
    engine::MeshRenderer* rain = nullptr;
    engine::MeshRenderer* snow = nullptr;
    const engine::Transform* viewer = nullptr;
    const WeatherCycle* weather = nullptr;
    const TunnelShade* tunnels = nullptr;  // none fall inside a tunnel
    float rainSpeed_mps = 11.0f;
    float snowSpeed_mps = 1.6f;
    float rainAlpha = 0.45f;  // at full rain
    float snowAlpha = 0.85f;

    void LateUpdate() override;

  private:
    float rainFallen_m = 0.0f;
    float snowFallen_m = 0.0f;
};

}  // namespace game
