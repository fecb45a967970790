#pragma once
// The loading progress count every loading screen shows: 0 to 98 % over a
// duration, one step a frame. Inside a timed routine:
//   float t = 0.0f;
//   while (AdvanceLoadingCount(t, seconds, engine::Time::deltaTime(), lerpAmount, label))
//       co_await engine::NextFrame();
#include "engine/ui/text.hpp"

namespace game {

// The count tops out here rather than at 100.
inline constexpr float kLoadingCountTop = 98.0f;

// One step of the count: false, touching nothing, once `t` has reached
// `duration` (tested before the frame time is added, so a duration of 0 never
// counts); otherwise adds the frame time and writes the fraction and the label.
bool AdvanceLoadingCount(float& t, float duration, float frameTime, float& lerpAmount,
                         engine::Text& label);

}  // namespace game
