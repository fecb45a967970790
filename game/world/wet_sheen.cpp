/*
 * Makes the road glossy with the wetness and moves a fixed pool of point lights to the lamps that
 * should glint in it. Start creates the pool, dark. Each LateUpdate then hands the lights out
 * through one running index, first to street lamps, then to traffic, then to the player's car, and
 * darkens those left over. The index is never checked, so the pool size set in Start must cover
 * all that the two placing methods can ask for.
 */
#include "game/world/wet_sheen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "game/world/nearest_traffic.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {
namespace {

struct LampKind {
    engine::Color color;
    float byDay, byNight;  // intensity
    float size_m, range_m;
};
// Street lamps are off by day; cars run their lamps in the rain, bright only once it is dark.
constexpr LampKind kStreetLamp{{1.0f, 0.86f, 0.6f, 1.0f}, 0.0f, 1.6f, 0.7f, 170.0f};
constexpr LampKind kTailLamps{{1.0f, 0.12f, 0.08f, 1.0f}, 0.2f, 0.75f, 0.6f, 70.0f};
constexpr LampKind kHeadLamps{{1.0f, 0.97f, 0.9f, 1.0f}, 0.3f, 1.1f, 0.7f, 90.0f};
// Height of the car lamps only; street lamps bring their own height from lampLights.
constexpr float kLampHeight_m = 0.7f;
constexpr float kPlayerHalfLength_m = 2.1f;

// Sets every property each time, because the same pooled light may have been a street lamp in one
// frame and a tail lamp in the next. At darkness 0.5 a tail lamp gets intensity 0.475, halfway
// between 0.2 and 0.75.
void Light(engine::Light& light, const LampKind& kind, float darkness, const engine::DVec3& at) {
    light.transform().SetPosition(at);
    light.color = kind.color;
    light.intensity = std::lerp(kind.byDay, kind.byNight, darkness);
    light.size = kind.size_m;
    light.range = kind.range_m;
}

}  // namespace

void WetSheen::Start() {
    // One light goes to the player's own tail lamps, but only if cars get any: 4 lamps and 3 cars
    // make 8 lights. Raising either number after Start would take the index past the pool.
    const int count = std::max(lamps, 0) + std::max(cars, 0) + (cars > 0 ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = engine::CreateObject("Glint", &gameObject());
        auto& light = o.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.intensity = 0.0f;
        lights_.push_back(&light);
    }
}

float WetSheen::Darkness() const {
    const PhaseLook* now = timeOfDay ? timeOfDay->CurrentLook() : nullptr;
    // Without a current, day or night look to compare, it counts as full night.
    if (!now || !timeOfDay->dayLook || !timeOfDay->nightLook) return 1.0f;
    const float day = timeOfDay->dayLook->lightIntensity;
    const float night = timeOfDay->nightLook->lightIntensity;
    // Places the present light between day and night: with day 1.0, night 0.2 and now 0.6, the
    // darkness is 0.5. A day no brighter than the night gives 0, which also avoids dividing by
    // zero.
    return day > night ? std::clamp((day - now->lightIntensity) / (day - night), 0.0f, 1.0f) : 0.0f;
}

engine::Light& WetSheen::Next(size_t& used) {
    return *lights_[used++];
}

void WetSheen::PlaceLamps(float darkness, size_t& used) {
    // The loop below ends only once enough lamps are placed, so an empty lamp list or a pitch of 0
    // would keep it running for ever.
    if (darkness <= 0.0f || lampLights.empty() || chunkPitch_m <= 0.0f) return;
    const double z = viewer->position().z;
    int placed = 0;
    // Starts in the viewer's own chunk and works forwards. At z = 250 with a pitch of 100 that is
    // chunk 2, where a lamp at 20 (z 220) is behind and skipped, and one at 70 (z 270) is lit.
    for (auto chunk = static_cast<int64_t>(std::floor(z / chunkPitch_m)); placed < lamps; ++chunk) {
        for (const engine::Vec3& lamp : lampLights) {
            const engine::DVec3 at(lamp.x, lamp.y,
                                   static_cast<double>(chunk) * chunkPitch_m + lamp.z);
            if (at.z <= z || placed >= lamps) continue;
            Light(Next(used), kStreetLamp, darkness, at);
            ++placed;
        }
    }
}

void WetSheen::PlaceCars(float darkness, size_t& used) {
    // Leaves before the player's lamps too, since Start made no light for them in this case.
    if (cars <= 0) return;
    near_.clear();
    if (traffic) {
        NearestTraffic(*traffic, viewer->position().z, 0.0, kTailLamps.range_m,
                       static_cast<size_t>(cars), near_);
    }
    for (const TrafficCar* nearCar : near_) {
        const TrafficCar& car = *nearCar;
        const engine::Transform& t = car.transform();
        const double half =
            car.bodyCollider ? 0.5 * car.bodyCollider->size.z : double{kPlayerHalfLength_m};
        // An oncoming car shows its front, and its headlamps; one ahead in our way its tail.
        const double side = car.oppositeLane ? half : -half;
        engine::DVec3 at = t.position() + engine::DVec3(t.forward()) * side;
        at.y = kLampHeight_m;
        Light(Next(used), car.oppositeLane ? kHeadLamps : kTailLamps, darkness, at);
    }
    if (player) {
        engine::DVec3 at =
            player->position() - engine::DVec3(player->forward()) * double{kPlayerHalfLength_m};
        at.y = kLampHeight_m;
        Light(Next(used), kTailLamps, darkness, at);
    }
}

void WetSheen::LateUpdate() {
    const float wetness = weather ? weather->Look().wetness : 0.0f;
    const float glossy = lights_.empty() ? 0.0f : wetness * gloss;
    if (road) road->SetFloat("_Gloss", glossy);
    size_t used = 0;
    if (glossy > 0.0f && viewer) {
        const float darkness = Darkness();
        PlaceLamps(darkness, used);
        PlaceCars(darkness, used);
    }
    // Darkens the lights not handed out this frame, including all of them on a dry road; otherwise
    // they would go on shining where they last stood.
    for (; used < lights_.size(); ++used) lights_[used]->intensity = 0.0f;
}

}  // namespace game
