#pragma once
// The player's accessibility choices, kept in the profile. They change only
// how the game looks, never the run: a replay plays the same with any of them.
namespace game::Accessibility {

// No camera shake, no field-of-view kicks from nitro and the brake, no
// blinking: the view holds still while the run goes on the same.
bool ReducedMotion();
void SetReducedMotion(bool on);

}  // namespace game::Accessibility
