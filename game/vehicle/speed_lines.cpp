/*
 * Each frame, after the car has moved, one strength value decides whether the streaks show and how
 * opaque they are.
 */
#include "game/vehicle/speed_lines.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/util/accessibility.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

float SpeedLines::Strength() const {
    if (!car || Accessibility::ReducedMotion()) return 0.0f;
    if (chase && !chase->LooksDownTheRoad()) return 0.0f;
    if (car->currentSpeed <= fromSpeed) return 0.0f;
    // At 45 m/s the default range gives 7 / 14 = 0.5. The 0.01 floor avoids dividing by zero when
    // both speeds are equal.
    return std::min(1.0f, (car->currentSpeed - fromSpeed) / std::max(fullSpeed - fromSpeed, 0.01f));
}

void SpeedLines::LateUpdate() {
    if (!lines) return;
    const float strength = Strength();
    engine::GameObject& o = lines->gameObject();
    const bool shown = strength > 0.0f;
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    // The lines pass a little faster than the road, so they read against it.
    slid_m = std::fmod(slid_m + 1.3f * car->currentSpeed * engine::Time::deltaTime(), stretch_m);
    o.transform().SetLocalPosition({0.0, 0.0, -static_cast<double>(slid_m)});
    lines->material().color.a = alpha * strength;
}

}  // namespace game
