#include "engine/input/tilt.hpp"

#include <cmath>

#include "engine/input/input_axis.hpp"

namespace engine {
namespace {

// How far a player's phone leans back from upright while they drive.
constexpr float kLeanBack_deg = 40.0f;

// Screen axes: x to the screen's right, y to its top, z out of it.
Vec3 DeviceToScreen(Vec3 d, ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::PortraitFlipped:
            return {-d.x, -d.y, d.z};
        case ScreenOrientation::Landscape:
            return {-d.y, d.x, d.z};
        case ScreenOrientation::LandscapeFlipped:
            return {d.y, -d.x, d.z};
        case ScreenOrientation::Unknown:  // the device's natural way up
        case ScreenOrientation::Portrait:
            break;
    }
    return d;
}

Vec3 ScreenToDevice(Vec3 s, ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::PortraitFlipped:
            return {-s.x, -s.y, s.z};
        case ScreenOrientation::Landscape:
            return {s.y, -s.x, s.z};
        case ScreenOrientation::LandscapeFlipped:
            return {-s.y, s.x, s.z};
        case ScreenOrientation::Unknown:
        case ScreenOrientation::Portrait:
            break;
    }
    return s;
}

}  // namespace

// Gravity reads upwards, so lowering the right edge turns the reading
// towards the screen's left.
float SidewaysTilt_deg(Vec3 acceleration, ScreenOrientation orientation) {
    const Vec3 s = DeviceToScreen(acceleration, orientation);
    return std::atan2(-s.x, std::hypot(s.y, s.z)) * Mathf::Rad2Deg;
}

Vec3 AccelerationForTilt(float tilt_deg, ScreenOrientation orientation) {
    const float roll = tilt_deg * Mathf::Deg2Rad;
    const float lean = kLeanBack_deg * Mathf::Deg2Rad;
    const Vec3 screen = kStandardGravity * Vec3(-std::sin(roll), std::cos(roll) * std::cos(lean),
                                                std::cos(roll) * std::sin(lean));
    return ScreenToDevice(screen, orientation);
}

float TiltAxisValue(float tilt_deg, const TiltSettings& settings) {
    const float full = settings.fullLock_deg;
    return ApplyDeadZone(Mathf::Clamp(tilt_deg / full, -1.0f, 1.0f), settings.deadZone_deg / full);
}

}  // namespace engine
