#include "game/run/autopilot.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/device.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

constexpr float kLaneTolerance_m = 0.25f;
constexpr float kBrakeSeconds = 0.6f;
constexpr float kClearRoad_m = 1.0e6f;
// A car counts as in a lane when it is this close to the lane's centre.
constexpr float kLaneHalfWidth_m = 2.6f;
// How far ahead the autopilot looks: this many seconds at its speed, at least the minimum.
constexpr float kLookAheadSeconds = 3.0f;
constexpr float kMinLookAhead_m = 35.0f;
constexpr float kBrakeDistance_m = 18.0f;
// A lane is free to move into when nothing is this far behind to this far ahead of the car.
constexpr float kBesideBehind_m = 9.0f;
constexpr float kBesideAhead_m = 14.0f;

}  // namespace

void Autopilot::Start() {
    targetLane_ = NearestLane();
    StartRoutine(Drive());
}

engine::Routine Autopilot::Drive() {
    for (;;) {
        co_await engine::WaitSeconds(laneChangeEverySeconds * engine::Random::Range(0.6f, 1.4f));
        // A change of lane, one lane over, when that lane is free.
        const int lane = NearestLane() + (engine::Random::Value() < 0.5f ? -1 : 1);
        if (CanEnter(lane) && ClearFrom(lane, 0.0f) > kMinLookAhead_m * 2.0f) targetLane_ = lane;
        if (engine::Random::Value() < brakeChance) {
            braking_ = true;
            co_await engine::WaitSeconds(kBrakeSeconds);
            braking_ = false;
        }
    }
}

float Autopilot::ClearFrom(int lane, float fromAhead) const {
    if (!traffic) return kClearRoad_m;
    const float laneX = laneCentersX[static_cast<size_t>(lane)];
    const engine::DVec3 self = car->transform().position();
    float clear = kClearRoad_m;
    for (const TrafficCar* other : traffic->pool()) {
        if (!other->gameObject().activeInHierarchy()) continue;
        const engine::DVec3 p = other->transform().position();
        const float ahead = static_cast<float>(p.z - self.z);
        if (std::fabs(static_cast<float>(p.x) - laneX) < kLaneHalfWidth_m && ahead > fromAhead) {
            clear = std::min(clear, std::max(ahead, 0.0f));
        }
    }
    return clear;
}

bool Autopilot::CanEnter(int lane) const {
    return lane >= 0 && lane < static_cast<int>(laneCentersX.size()) &&
           ClearFrom(lane, -kBesideBehind_m) > kBesideAhead_m;
}

int Autopilot::NearestLane() const {
    const float x = static_cast<float>(car->transform().position().x);
    int nearest = 0;
    for (size_t lane = 1; lane < laneCentersX.size(); ++lane) {
        if (std::fabs(laneCentersX[lane] - x) <
            std::fabs(laneCentersX[static_cast<size_t>(nearest)] - x)) {
            nearest = static_cast<int>(lane);
        }
    }
    return nearest;
}

void Autopilot::AvoidTraffic() {
    const float lookAhead = std::max(kMinLookAhead_m, car->currentSpeed * kLookAheadSeconds);
    const int current = NearestLane();
    // Half-way into a lane that filled up beside the car: back out.
    if (targetLane_ != current && !CanEnter(targetLane_)) targetLane_ = current;
    const float room = ClearFrom(targetLane_, 0.0f);
    mustBrake_ = false;
    if (room >= lookAhead) return;
    int best = targetLane_;
    float bestRoom = room;
    for (const int lane : {current - 1, current + 1}) {
        if (!CanEnter(lane)) continue;
        const float laneRoom = ClearFrom(lane, 0.0f);
        if (laneRoom > bestRoom) {
            best = lane;
            bestRoom = laneRoom;
        }
    }
    targetLane_ = best;
    mustBrake_ = bestRoom < kBrakeDistance_m;
}

void Autopilot::Update() {
    AvoidTraffic();
    const bool brake = braking_ || mustBrake_;
    // Nitro whenever its button shows: a hidden button takes no finger.
    Hold(input->nos, !brake && input->nos->gameObject().activeInHierarchy());
    Hold(input->brake, brake);
    const float offset = laneCentersX[static_cast<size_t>(targetLane_)] -
                         static_cast<float>(car->transform().position().x);
    Steer(std::fabs(offset) < kLaneTolerance_m ? 0.0f : (offset > 0.0f ? 1.0f : -1.0f));
}

void Autopilot::Steer(float amount) {
    if (engine::Device::Current().isAndroid()) {
        Hold(input->right, amount > 0.0f);
        Hold(input->left, amount < 0.0f);
    } else if (auto* devices = engine::InputSystem::Current()) {
        devices->SetAxisOverride("Horizontal", amount);
    }
}

void Autopilot::Hold(UIController* button, bool held) {
    // Acting only on a change sends one press or release instead of one per frame; a button the
    // scene lacks is skipped.
    if (!button || button->pressing == held) return;
    held ? button->OnPointerDown() : button->OnPointerUp();
}

void Autopilot::OnDisable() {
    // A button still held here would stay pressed, as Update no longer runs to release it. The
    // axis override is cleared for the same reason.
    for (UIController* b : {input->nos, input->brake, input->left, input->right}) Hold(b, false);
    if (auto* devices = engine::InputSystem::Current())
        devices->SetAxisOverride("Horizontal", std::nullopt);
}

}  // namespace game
