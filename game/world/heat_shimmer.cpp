#include "game/world/heat_shimmer.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {
namespace {

constexpr float kSunOfPhase[] = {1.0f, 0.5f, 0.0f};  // day, evening, night
constexpr float kShownFrom = 0.02f;

float DesertShare(const PlaceRoute::Share& share) {
    const float to = share.from == share.to ? 0.0f : share.toShare;
    float desert = 0.0f;
    if (share.from == content::Place::Desert) desert += 1.0f - to;
    if (share.to == content::Place::Desert && share.from != share.to) desert += to;
    return desert;
}

}  // namespace

void HeatShimmer::LateUpdate() {
    if (!band || !viewer || chunkPitch_m <= 0.0f) return;
    const engine::DVec3 at = viewer->position();
    const float sun = kSunOfPhase[timeOfDay ? timeOfDay->PhaseShown() : 0];
    strength_ = DesertShare(route.At(at.z / chunkPitch_m)) * sun;
    engine::GameObject& o = band->gameObject();
    const bool shown = strength_ >= kShownFrom;
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    // The road's centre line, not the camera's lane: the band covers the carriageway.
    o.transform().SetPosition({0.0, 0.0, at.z});
    const float t = engine::Time::time();
    // Its far end only ever lifts (tipping it down would bury it in the road),
    // and the band stretches and shrinks along the road.
    const float lift_deg = 0.035f + 0.02f * std::sin(1.7f * t) + 0.012f * std::sin(4.3f * t + 1.0f);
    o.transform().SetRotation(glm::angleAxis(glm::radians(-lift_deg), engine::Vec3(1, 0, 0)));
    o.transform().SetLocalScale({1.0f, 1.0f, 1.0f + 0.07f * std::sin(2.3f * t + 0.5f)});
    // It mirrors the sky low over the horizon, which the fog's colour stands for.
    const engine::Color& fog = engine::RenderSettings::Current().fogColor;
    engine::Color color = glm::mix(fog, engine::Color(0.92f, 0.96f, 1.0f, 1.0f), 0.55f);
    color.a = glare * strength_ * (0.8f + 0.2f * std::sin(2.9f * t));
    band->material().color = color;
}

}  // namespace game
