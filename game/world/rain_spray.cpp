/*
 * Places one spray behind the player and deals the rest to the nearest traffic while the road is
 * wet. LateUpdate hands out sprays in order through a running count, and Throw places and sizes
 * each one. Those left over are hidden, so a dry road hides them all. The colour and thickness are
 * set once on one material before any spray is placed.
 */
#include "game/world/rain_spray.hpp"

#include <algorithm>
#include <cmath>

#include "content/places/spray.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/nearest_traffic.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {
namespace {

// Below this a road is too dry to throw spray, and a car too slow.
constexpr float kWetFrom = 0.02f;
// Compared after the billow, so with full speed at 30 m/s the cutoff wavers between about 1.4 and
// 1.6 m/s.
constexpr float kSmallest = 0.05f;
// A car just passed still throws its spray up beside the camera.
constexpr double kBehind_m = 5.0;

}  // namespace

// A full speed of zero or less gives 0 instead of a division by it.
float RainSpray::Size(float speed_mps, float fullSpeed_mps) {
    return fullSpeed_mps > 0.0f ? std::clamp(speed_mps / fullSpeed_mps, 0.0f, 1.0f) : 0.0f;
}

void RainSpray::Throw(size_t index, const engine::Transform& car, float width_m, float halfLength_m,
                      float speed_mps) {
    engine::GameObject& o = sprays[index]->gameObject();
    // It billows: each spray swells and shrinks a little on its own beat.
    const float billow =
        1.0f + 0.08f * std::sin(11.0f * engine::Time::time() + 1.7f * static_cast<float>(index));
    const float size = Size(speed_mps, fullSpeed_mps) * billow;
    if (size < kSmallest) {
        o.SetActive(false);
        return;
    }
    engine::DVec3 tail = car.position() - engine::DVec3(car.forward()) * double{halfLength_m};
    tail.y = 0.0;
    o.transform().SetPosition(tail);
    o.transform().SetRotation(car.rotation());
    // At size 0.5 the spray is half as long but still 0.8 high; its width depends on the car
    // alone.
    o.transform().SetLocalScale({width_m / content::kSprayCarWidth_m, 0.6f + 0.4f * size, size});
    o.SetActive(true);
}

void RainSpray::LateUpdate() {
    const float wetness = weather ? weather->Look().wetness : 0.0f;
    size_t used = 0;
    if (wetness >= kWetFrom && viewer && material) {
        material->color = LitByTheAir(1.3f, alpha * wetness);
        if (player && used < sprays.size()) {
            const auto* box = player->gameObject().GetComponent<engine::BoxCollider>();
            // The spray is used up even if the car is too slow and Throw hides it.
            Throw(used++, player->transform(), box ? box->size.x : content::kSprayCarWidth_m,
                  box ? 0.5f * box->size.z : 2.1f, player->currentSpeed);
        }
        near_.clear();
        if (traffic) {
            // Asks for no more cars than there are sprays left; the loop below counts on that to
            // stay within sprays.
            NearestTraffic(*traffic, viewer->position().z, kBehind_m, reach_m, sprays.size() - used,
                           near_);
        }
        for (const TrafficCar* nearCar : near_) {
            const TrafficCar& car = *nearCar;
            const engine::Vec3 size = car.bodyCollider
                                          ? car.bodyCollider->size
                                          : engine::Vec3(content::kSprayCarWidth_m, 0, 4);
            Throw(used++, car.transform(), size.x, 0.5f * size.z, car.speed);
        }
    }
    for (; used < sprays.size(); ++used) sprays[used]->gameObject().SetActive(false);
}

}  // namespace game
