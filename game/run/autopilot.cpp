#include "game/run/autopilot.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/device.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {
namespace {

constexpr float kLaneTolerance_m = 0.25f;
constexpr float kBrakeSeconds = 0.6f;

}  // namespace

void Autopilot::Start() {
    targetLane_ = engine::Random::Range(0, static_cast<int>(laneCentersX.size()));
    StartRoutine(Drive());
}

engine::Routine Autopilot::Drive() {
    for (;;) {
        co_await engine::WaitSeconds(laneChangeEverySeconds * engine::Random::Range(0.6f, 1.4f));
        targetLane_ = engine::Random::Range(0, static_cast<int>(laneCentersX.size()));
        if (engine::Random::Value() < brakeChance) {
            braking_ = true;
            co_await engine::WaitSeconds(kBrakeSeconds);
            braking_ = false;
        }
    }
}

void Autopilot::Update() {
    // Nitro whenever its button shows: a hidden button takes no finger.
    Hold(input->nos, !braking_ && input->nos->gameObject().activeInHierarchy());
    Hold(input->brake, braking_);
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
    if (!button || button->pressing == held) return;
    held ? button->OnPointerDown() : button->OnPointerUp();
}

void Autopilot::OnDisable() {
    for (UIController* b : {input->nos, input->brake, input->left, input->right}) Hold(b, false);
    if (auto* devices = engine::InputSystem::Current())
        devices->SetAxisOverride("Horizontal", std::nullopt);
}

}  // namespace game
