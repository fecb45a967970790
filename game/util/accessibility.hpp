#pragma once
// The player's accessibility choices, kept in the profile. They change only
// how the game looks, never the run: a replay plays the same with any of them.
namespace game::Accessibility {

// No camera shake, no field-of-view kicks from nitro and the brake, no
// blinking: the view holds still while the run goes on the same.
bool ReducedMotion();
void SetReducedMotion(bool on);

// Larger text: the interface's labels at 100 %, 125 % or 150 %, each as far as
// its place holds it. The choice is an index into the scales.
inline constexpr float kTextScales[] = {1.0f, 1.25f, 1.5f};
inline constexpr int kTextSizeCount = 3;
int TextSize();
void SetTextSize(int index);
float TextScale();
// Hands the profile's text scale to the interface (each frame, from a
// persistent object, so every scene and a change in the options follow it).
void ApplyTextScale();

// The run's buttons mirrored: steering under the right thumb, nitro and brake
// under the left, the pause button in the top right corner.
bool LeftHanded();
void SetLeftHanded(bool on);

}  // namespace game::Accessibility
