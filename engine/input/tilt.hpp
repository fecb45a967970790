#pragma once
// Steering by tilting the phone: how far it is rolled sideways, as the player
// holds it, from an accelerometer reading; and the axis value that gives.
//
// Readings are in the device's own axes, whatever way the screen is turned:
// +x to the right edge and +y to the top edge in the device's natural
// (portrait) orientation, +z out of the screen; at rest gravity reads as
// 9.8 m/s² pointing up. So which device axis is "sideways" depends on how
// the screen is turned.
#include "engine/core/math.hpp"

namespace engine {

// How the screen is turned from the device's natural portrait; Landscape has
// the device's right edge up (turned a quarter counter-clockwise).
enum class ScreenOrientation : uint8_t {
    Unknown,
    Portrait,
    PortraitFlipped,
    Landscape,
    LandscapeFlipped,
};

inline constexpr float kStandardGravity = 9.80665f;  // m/s²

// Degrees the phone is rolled to the right (right edge down; negative to the
// left), -90..90, measured against how far it leans back, so holding it
// upright or nearly flat reads the same roll.
float SidewaysTilt_deg(Vec3 acceleration, ScreenOrientation orientation);

// The reading of a phone at rest, rolled `tilt_deg` to the right and leaning
// back a comfortable 40 degrees: what a scripted sensor reports.
Vec3 AccelerationForTilt(float tilt_deg, ScreenOrientation orientation);

struct TiltSettings {
    float deadZone_deg = 3.0f;   // a hand never holds a phone perfectly level
    float fullLock_deg = 25.0f;  // the roll that steers fully
};

// The axis value for a roll, -1..1: 0 inside the dead zone, rising evenly to
// full at `fullLock_deg`, held there beyond.
float TiltAxisValue(float tilt_deg, const TiltSettings& settings);

}  // namespace engine
