#include "game/world/tunnel_shade.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"

namespace game {
namespace {

float Brightness(const engine::Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

void TunnelShade::LateUpdate() {
    if (!viewer || chunkPitch_m <= 0.0f) return;
    const double depth_m =
        route.TunnelDepth(viewer->position().z / chunkPitch_m) * static_cast<double>(chunkPitch_m);
    cover_ = fade_m > 0.0f ? std::clamp(static_cast<float>(depth_m) / fade_m, 0.0f, 1.0f)
                           : (depth_m > 0.0 ? 1.0f : 0.0f);
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // The lamps give the same light by day and night, whatever the sky's ambient is.
    const float equator = std::max(Brightness(settings.ambientEquatorColor), 1e-3f);
    const float lamps = std::clamp(lampAmbient / equator, 0.3f, 4.0f);
    settings.ambientIntensity = 1.0f + (lamps - 1.0f) * cover_;
    if (!sun) return;
    // Whoever set the sun this frame set its full strength; our own last write is not.
    if (sun->intensity != sunWritten_) sunBase_ = sun->intensity;
    sunWritten_ = sunBase_ * (1.0f - cover_);
    sun->intensity = sunWritten_;
}

}  // namespace game
