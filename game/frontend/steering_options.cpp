#include "game/frontend/steering_options.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/tab_row.hpp"
#include "game/vehicle/steering_choice.hpp"

namespace game {

void SteeringOptions::OnSensitivity(float value) {
    SteeringChoice::SetSensitivity(value);
}

void SteeringOptions::Choose(bool tiltSteers) {
    PlaySound("ForwardButton");
    SteeringChoice::ChooseTilt(tiltSteers);
    Show();
}

// Without a sensor the switch shows what steers, the arrows, whatever the
// profile asks; the stored choice is kept for a device that has one.
void SteeringOptions::Show() {
    const bool available = SteeringChoice::TiltAvailable();
    const bool tiltSteers = SteeringChoice::TiltSteers();
    buttons.button->interactable = available;
    tilt.button->interactable = available;
    LightTab(std::array{TabMark{buttons.selected, buttons.caption},
                        TabMark{tilt.selected, tilt.caption}},
             tiltSteers ? 1 : 0);
    sensitivity->interactable = available;
    sensitivity->SetValueWithoutNotify(SteeringChoice::Sensitivity());
    unavailable->SetActive(!available);
}

}  // namespace game
