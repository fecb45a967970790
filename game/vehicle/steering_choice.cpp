/*
 * Keeps the steering choice in the player prefs and hands it to the input system. Storing a choice
 * or a sensitivity does not touch the axis; FeedHorizontal has to be called afterwards for it to
 * take effect.
 */
#include "game/vehicle/steering_choice.hpp"

#include <cmath>

#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game::SteeringChoice {
namespace {

using engine::PlayerPrefs::GetFloat;
using engine::PlayerPrefs::GetInt;

// The roll for full steering: a gentle slider asks for a deep lean, a twitchy
// one for a flick of the wrist.
constexpr float kGentleFullLock_deg = 40.0f;
constexpr float kTwitchyFullLock_deg = 12.0f;

}  // namespace

// Without a current input system there is no tilt, so steering falls back to the other controls.
bool TiltAvailable() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    return input && input->accelerometer().present();
}

bool TiltChosen() {
    return GetInt(ProfileKeys::SteeringTilt) == 1;
}

void ChooseTilt(bool tilt) {
    engine::PlayerPrefs::SetInt(ProfileKeys::SteeringTilt, tilt ? 1 : 0);
}

bool TiltSteers() {
    return TiltChosen() && TiltAvailable();
}

float Sensitivity() {
    return GetFloat(ProfileKeys::TiltSensitivity, ProfileKeys::DefaultTiltSensitivity);
}

void SetSensitivity(float sensitivity) {
    engine::PlayerPrefs::SetFloat(ProfileKeys::TiltSensitivity, sensitivity);
}

// Higher sensitivity means a smaller roll: 0 gives 40 degrees, 0.5 gives 26 and 1 gives 12.
engine::TiltSettings SettingsFor(float sensitivity) {
    return {.fullLock_deg = std::lerp(kGentleFullLock_deg, kTwitchyFullLock_deg, sensitivity)};
}

void FeedHorizontal(bool tilt) {
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    // An empty optional takes the tilt off the axis.
    input->SetAxisTilt("Horizontal",
                       tilt ? std::optional(SettingsFor(Sensitivity())) : std::nullopt);
}

}  // namespace game::SteeringChoice
