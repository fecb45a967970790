#include "game/frontend/steering_options.hpp"

#include "engine/core/game_object.hpp"
#include "game/frontend/tab_colors.hpp"
#include "game/util/audio_manager.hpp"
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
    for (const auto& [choice, lit] :
         {std::pair{buttons, !tiltSteers}, std::pair{tilt, tiltSteers}}) {
        choice.button->interactable = available;
        choice.selected->SetActive(lit);
        choice.caption->color = lit ? kSelectedTabText : kTabText;
    }
    sensitivity->interactable = available;
    sensitivity->SetValueWithoutNotify(SteeringChoice::Sensitivity());
    unavailable->SetActive(!available);
}

}  // namespace game
