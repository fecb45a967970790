#include "game/vehicle/player_input.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void PlayerInput::Start() {
    playerController = GetComponent<PlayerController>();
}

void PlayerInput::Update() {
    // On a phone the buttons steer; elsewhere the keyboard or pad axis does.
    horizontalInput = engine::Device::Current().isAndroid() ? GetInput(right) - GetInput(left)
                                                            : engine::Input::GetAxis("Horizontal");
    nosInput = GetInput(nos) + GetInput(nos2);
    brakeInput = GetInput(brake) + GetInput(brake2);

    const bool showNos = playerController->nos > kNosButtonThreshold;
    nos->gameObject().SetActive(showNos);
    nos2->gameObject().SetActive(showNos);
}

}  // namespace game
