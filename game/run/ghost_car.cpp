#include "game/run/ghost_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/base/ui_theme.hpp"

namespace game {
namespace {

// Within this distance of the player's car the ghost fades toward a trace,
// so the car the player drives always reads first.
constexpr double kFadeNear_m = 7.0;
constexpr float kFaintest = 0.25f;

}  // namespace

// Run time counts from the scene's build, as the recording's path does.
void GhostCar::Awake() {
    start_s_ = engine::Engine::Current().time().time;
}

void GhostCar::LateUpdate() {
    const double runTime = engine::Engine::Current().time().time - start_s_;
    const std::optional<PathPose> pose = PathAt(path, runTime);
    driving_ = pose.has_value();
    model->SetActive(driving_);
    if (leadHolder) leadHolder->SetActive(driving_);
    if (!pose) return;
    transform().SetPositionAndRotation({pose->x_m, 0.0, pose->z_m},
                                       glm::angleAxis(pose->heading_rad, engine::kUp));
    const engine::DVec3 car = player->position();
    lead_m_ = car.z - pose->z_m;
    const double apart = std::hypot(car.x - pose->x_m, car.z - pose->z_m);
    look->color.a = color.a * std::clamp(static_cast<float>(apart / kFadeNear_m), kFaintest, 1.0f);
    if (leadText) {
        leadText->text = LeadText(lead_m_);
        leadText->color = lead_m_ < -0.5 ? UiTheme::kTextDim : UiTheme::kAccent;
    }
}

}  // namespace game
