#include "game/util/vibration_moments.hpp"

#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

// Felt, not heard: a close call is a tick under the thumb, a wreck unmistakable.
constexpr engine::VibrationPulse kPulses[] = {
    {.strength = 0.7f, .seconds = 0.15f},  // Hit
    {.strength = 0.3f, .seconds = 0.04f},  // CloseCall
    {.strength = 1.0f, .seconds = 0.6f},   // Wreck
};

}  // namespace

void Vibrate(FeltMoment moment) {
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input || !VibrationOn()) return;
    input->vibration().Pulse(kPulses[static_cast<int>(moment)]);
}

bool VibrationOn() {
    const engine::Prefs* prefs = engine::Engine::Current().FindService<engine::Prefs>();
    return prefs && prefs->GetInt(ProfileKeys::VibrationOff) != 1;
}

void SetVibrationOn(bool on) {
    engine::PlayerPrefs::SetInt(ProfileKeys::VibrationOff, on ? 0 : 1);
}

}  // namespace game
