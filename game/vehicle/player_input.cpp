#include "game/vehicle/player_input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "game/vehicle/steering_choice.hpp"

namespace game {

void PlayerInput::Start() {
    tiltSteers_ = SteeringChoice::TiltSteers();
    SteeringChoice::FeedHorizontal(tiltSteers_);
    // The arrows show only where they steer: tilting, or a desktop's axis,
    // steers instead, and the arrows give their room back to the road.
    for (UIController* arrow : {left, right}) {
        if (arrow) arrow->gameObject().SetActive(steersWithButtons());
    }
}

// The axis outlives the run: the menus must not steer by tilt.
void PlayerInput::OnDestroy() {
    if (tiltSteers_) SteeringChoice::FeedHorizontal(false);
}

bool PlayerInput::steersWithButtons() const {
    return engine::Device::Current().isAndroid() && !tiltSteers_;
}

namespace {

int Step(float value, float perUnit, float low, float high) {
    const float v = std::isfinite(value) ? std::clamp(value, low, high) : 0.0f;
    return static_cast<int>(std::lround(v * perUnit));
}

}  // namespace

InputSteps InputSteps::From(float horizontal, float nitro, float brake) {
    return {static_cast<int8_t>(Step(horizontal, 100.0f, -1.0f, 1.0f)),
            static_cast<uint8_t>(Step(nitro, 100.0f, 0.0f, 2.0f)),
            static_cast<uint8_t>(Step(brake, 100.0f, 0.0f, 2.0f))};
}

void PlayerInput::Update() {
    const float axis = engine::Input::GetAxis("Horizontal");
    // A phone's keys and pad steer beside its arrows, so an emulated phone
    // plays from a keyboard too.
    steps = replayFeed ? replayFeed()
                       : InputSteps::From(
                             steersWithButtons() ? GetInput(right) - GetInput(left) + axis : axis,
                             GetInput(nos) + GetInput(nos2), GetInput(brake) + GetInput(brake2));
    horizontalInput = static_cast<float>(steps.steer) / 100.0f;
    nosInput = static_cast<float>(steps.nitro) / 100.0f;
    brakeInput = static_cast<float>(steps.brake) / 100.0f;

    const bool showNos = nosTank && *nosTank > kNosButtonThreshold;
    nos->gameObject().SetActive(showNos);
    nos2->gameObject().SetActive(showNos);
}

}  // namespace game
