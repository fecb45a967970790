/*
 * Moves the rain and snow to the viewer each frame, then sets how far each has slid, its colour
 * and its strength. LateUpdate scales the weather's amounts by how open the sky is, and Fall
 * applies them to one renderer. Brightness comes from the current fog colour, which
 * PlaceAtmosphere writes in its own LateUpdate.
 */
#include "game/world/precipitation_fall.hpp"

#include <algorithm>
#include <cmath>

#include "content/places/precipitation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "game/world/tunnel_shade.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {
namespace {

// Below this much of it, a fall is not drawn at all.
constexpr float kShownFrom = 0.02f;

// The box reaches from below the road to well above the camera whatever has fallen.
void Fall(engine::MeshRenderer* renderer, float amount, const engine::Color& color, float& fallen_m,
          float speed_mps) {
    if (!renderer) return;
    engine::GameObject& o = renderer->gameObject();
    const bool shown = amount >= kShownFrom;
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    // The remainder is kept on wrapping, so the fall doesn't lose distance at the turn. A hidden
    // fall keeps its offset until it shows again.
    fallen_m = std::fmod(fallen_m + speed_mps * engine::Time::deltaTime(), content::kFallHeight_m);
    o.transform().SetLocalPosition({0.0, -4.0 - fallen_m, 0.0});
    renderer->material().color = color;
    renderer->material().color.a = color.a * amount;
}

}  // namespace

// With a gain of 1.6, a fog channel of 0.5 gives 0.8, 0.1 is lifted to 0.32 and 0.7 is capped at
// 1.
engine::Color LitByTheAir(float gain, float alpha) {
    static constexpr float kDarkest = 0.32f;  // still seen against a night sky
    const engine::Color& fog = engine::RenderSettings::Current().fogColor;
    auto lit = [gain](float c) { return std::clamp(c * gain, kDarkest, 1.0f); };
    return {lit(fog.r), lit(fog.g), lit(fog.b), alpha};
}

void PrecipitationFall::LateUpdate() {
    if (!viewer || !weather) return;
    const engine::DVec3 at = viewer->position();
    transform().SetPosition({at.x, at.y, at.z});
    const WeatherLook& look = weather->Look();
    const float open = tunnels ? 1.0f - tunnels->Cover() : 1.0f;
    Fall(rain, look.rain * open, LitByTheAir(1.6f, rainAlpha), rainFallen_m, rainSpeed_mps);
    Fall(snow, look.snow * open, LitByTheAir(2.2f, snowAlpha), snowFallen_m, snowSpeed_mps);
}

}  // namespace game
