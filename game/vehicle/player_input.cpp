#include "game/vehicle/player_input.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "game/vehicle/steering_choice.hpp"

namespace game {

void PlayerInput::Start() {
    tiltSteers_ = SteeringChoice::TiltSteers();
    SteeringChoice::FeedHorizontal(tiltSteers_);
    // Tilting steers instead of the arrows, which give their room back to the road.
    for (UIController* arrow : {left, right}) {
        if (arrow) arrow->gameObject().SetActive(!tiltSteers_);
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
    horizontalInput = steersWithButtons() ? GetInput(right) - GetInput(left)
                                          : engine::Input::GetAxis("Horizontal");
    nosInput = GetInput(nos) + GetInput(nos2);
    brakeInput = GetInput(brake) + GetInput(brake2);

    const bool showNos = nosTank && *nosTank > kNosButtonThreshold;
    nos->gameObject().SetActive(showNos);
    nos2->gameObject().SetActive(showNos);
}

}  // namespace game
