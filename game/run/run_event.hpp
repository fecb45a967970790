#pragma once
// The moments of a run that come from the player rather than the road, and
// that a replay plays back at the frame they happened in.
#include <cstdint>

namespace game {

enum class RunEvent : uint8_t { kPause = 1, kResume = 2, kRevive = 3, kHorn = 4 };
inline constexpr int kRunEventCount = 4;

}  // namespace game
