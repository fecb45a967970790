#pragma once
// Carries the heat shimmer ahead of the camera over the desert's road and
// makes it waver: the band tips by a fraction of a degree and its glare
// breathes, so the far road seems to swim. As strong as the desert's share of
// the road where the camera is, and as the sun: full by day, half in the
// evening, none at night.
#include "engine/core/component.hpp"
#include "game/world/place_route.hpp"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class SkyboxBlender;

class HeatShimmer : public engine::Component {
  public:
    engine::MeshRenderer* band = nullptr;
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    float chunkPitch_m = 100.0f;
    const engine::Transform* viewer = nullptr;
    const SkyboxBlender* timeOfDay = nullptr;  // none: always day
    float glare = 0.9f;                        // the band's alpha at full strength

    void LateUpdate() override;
    // 0 to 1: how much shimmer the camera's stretch of road and the sun give.
    float Strength() const { return strength_; }

  private:
    float strength_ = 0.0f;
};

}  // namespace game
