#pragma once
// Inside a tunnel the sun does not reach: as the camera goes in, the sun
// fades out and the ambient light turns to the lamps' level, so the cars in
// the tunnel are lit as its walls are; at the far mouth the day comes back.
// The tunnel's own surfaces carry their lamp light and need nothing here.
#include "engine/core/component.hpp"
#include "game/world/place_route.hpp"

namespace engine {
class Light;
class Transform;
}  // namespace engine

namespace game {

class TunnelShade : public engine::Component {
  public:
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    float chunkPitch_m = 100.0f;
    const engine::Transform* viewer = nullptr;
    engine::Light* sun = nullptr;
    float fade_m = 25.0f;      // from a mouth to where the tunnel's light is whole
    float lampAmbient = 0.5f;  // the ambient brightness the lamps give

    // Runs after the places' air has set the sun for the frame.
    void LateUpdate() override;
    // 0 in the open, 1 deep in a tunnel: how far the sky is shut out.
    float Cover() const { return cover_; }

  private:
    float cover_ = 0.0f;
    float sunBase_ = 1.0f;
    float sunWritten_ = -1.0f;
};

}  // namespace game
