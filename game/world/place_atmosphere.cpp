/*
 * Layers three things into each frame's fog, sky veil, sun and road colour: the time of day's
 * look, the air of the place at the camera, and the weather. AirAt asks the route for two places
 * and the share between them, and LateUpdate writes the result to the shared render settings, sun
 * and materials. Without a look or a viewer, they all keep their last values.
 */
#include "game/world/place_atmosphere.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {

PlaceAir PlaceAtmosphere::AirAt(double chunkPosition) const {
    const PlaceRoute::Share share = route.At(chunkPosition);
    const PlaceAir& from = air[static_cast<size_t>(share.from)];
    const PlaceAir& to = air[static_cast<size_t>(share.to)];
    return {glm::mix(from.fogTint, to.fogTint, share.toShare),
            std::lerp(from.fogScale, to.fogScale, share.toShare)};
}

namespace {

// How much darker a soaked road is than a dry one.
constexpr float kWetRoadDarkening = 0.35f;

engine::Color Grey(const engine::Color& c) {
    const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

}  // namespace

void PlaceAtmosphere::LateUpdate() {
    const PhaseLook* look = timeOfDay ? timeOfDay->CurrentLook() : nullptr;
    // A pitch of zero or less is turned away because the next line divides by it; 250 m at a pitch
    // of 100 m is chunk position 2.5.
    if (!look || !viewer || chunkPitch_m <= 0.0f) return;
    const PlaceAir here = AirAt(viewer->position().z / chunkPitch_m);
    const WeatherLook weatherLook = weather ? weather->Look() : WeatherLook{};
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    const engine::Color fog = look->fogColor * here.fogTint;
    settings.fogColor = glm::mix(fog, Grey(fog), weatherLook.fogGrey) * weatherLook.lightScale;
    // Scaling by the light dims alpha too, so the alpha from before the weather is put back.
    settings.fogColor.a = fog.a;
    settings.fogStartDistance = look->fogStart_m * here.fogScale * weatherLook.fogScale;
    settings.fogEndDistance = look->fogEnd_m * here.fogScale * weatherLook.fogScale;
    if (sky && sky->sharedMaterial) {
        engine::Color veil = settings.fogColor;
        veil.a = 1.0f - weatherLook.skyVeil;
        sky->sharedMaterial->color = veil;
    }
    if (sun) sun->intensity = look->lightIntensity * weatherLook.lightScale;
    // Full wetness leaves the road 0.65 of its colour, half leaves 0.825.
    if (road && timeOfDay) {
        engine::Color wet =
            timeOfDay->CurrentColor() * (1.0f - kWetRoadDarkening * weatherLook.wetness);
        wet.a = timeOfDay->CurrentColor().a;
        road->color = wet;
    }
}

}  // namespace game
