#include "game/world/place_atmosphere.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/render_settings.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {

PlaceAir PlaceAtmosphere::AirAt(double chunkPosition) const {
    const PlaceRoute::Share share = route.At(chunkPosition);
    const PlaceAir& from = air[static_cast<size_t>(share.from)];
    const PlaceAir& to = air[static_cast<size_t>(share.to)];
    return {glm::mix(from.fogTint, to.fogTint, share.toShare),
            std::lerp(from.fogScale, to.fogScale, share.toShare)};
}

void PlaceAtmosphere::LateUpdate() {
    const PhaseLook* look = timeOfDay ? timeOfDay->CurrentLook() : nullptr;
    if (!look || !viewer || chunkPitch_m <= 0.0f) return;
    const PlaceAir here = AirAt(viewer->position().z / chunkPitch_m);
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.fogColor = look->fogColor * here.fogTint;
    settings.fogStartDistance = look->fogStart_m * here.fogScale;
    settings.fogEndDistance = look->fogEnd_m * here.fogScale;
}

}  // namespace game
