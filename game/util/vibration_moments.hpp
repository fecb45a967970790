#pragma once
// The moments of a run the player feels in the hand, while the VIBRATION
// option is on: a short pulse on a hit, a tick on a close call, a long pulse
// on the wreck. A phone vibrates; on a desktop, the game controllers rumble.
namespace game {

enum class FeltMoment { Hit, CloseCall, Wreck };

void Vibrate(FeltMoment moment);

// Stored as "VibrationOff", so a new profile vibrates.
bool VibrationOn();
void SetVibrationOn(bool on);

}  // namespace game
