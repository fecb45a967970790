#pragma once
// How the player steers: the on-screen arrows (or keys and pad), or tilting
// the phone. The choice and the tilt's sensitivity live in the profile; tilt
// steers only where the device has a tilt sensor, so a profile carried over
// to a device without one steers with the arrows.
#include "engine/input/tilt.hpp"

namespace game::SteeringChoice {

// The device has an accelerometer (or a scripted one).
bool TiltAvailable();
// The profile asks for tilt.
bool TiltChosen();
void ChooseTilt(bool tilt);
// Chosen and available: a run steers by tilt and hides its arrows.
bool TiltSteers();

// The slider's value, 0 (gentle) .. 1 (twitchy); the default when absent. The
// launch's profile check keeps a stored one within 0..1.
float Sensitivity();
void SetSensitivity(float sensitivity);
// How far the phone must roll for full steering at that sensitivity.
engine::TiltSettings SettingsFor(float sensitivity);

// Lets the tilt feed the "Horizontal" axis, at the stored sensitivity, or stops it.
void FeedHorizontal(bool tilt);

}  // namespace game::SteeringChoice
