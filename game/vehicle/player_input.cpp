#include "game/vehicle/player_input.hpp"

#include <algorithm>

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

void PlayerInput::Update() {
    const float axis = engine::Input::GetAxis("Horizontal");
    // A phone's keys and pad steer beside its arrows, so an emulated phone
    // plays from a keyboard too.
    horizontalInput = steersWithButtons()
                          ? std::clamp(GetInput(right) - GetInput(left) + axis, -1.0f, 1.0f)
                          : axis;
    nosInput = GetInput(nos) + GetInput(nos2);
    brakeInput = GetInput(brake) + GetInput(brake2);

    const bool showNos = nosTank && *nosTank > kNosButtonThreshold;
    nos->gameObject().SetActive(showNos);
    nos2->gameObject().SetActive(showNos);
}

}  // namespace game
