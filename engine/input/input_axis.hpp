#pragma once
// A named axis such as "Horizontal": a pair of key sets that ramp a value
// towards -1 or +1 and let it fall back to 0, merged with a controller stick.
#include <array>
#include <string_view>

#include "engine/input/keys.hpp"

namespace engine {

struct AxisDefinition {
    std::string_view name;
    std::array<Key, 2> negativeKeys{Key::None, Key::None};
    std::array<Key, 2> positiveKeys{Key::None, Key::None};
    GamepadAxis stick = GamepadAxis::None;
    float sensitivity = 3.0f;  // units per second towards a held direction
    float gravity = 3.0f;      // units per second back to 0 when nothing is held
    bool snap = true;          // reversing jumps to 0 first instead of ramping through it
    float stickDeadZone = 0.19f;
};

// The axes every game gets: A/D and the arrows steer, W/S and up/down pitch.
const std::array<AxisDefinition, 2>& DefaultAxes();

// The ramp of the keyboard part of an axis; `direction` is -1, 0 or +1.
float StepKeyAxis(float value, int direction, float seconds, const AxisDefinition& axis);

// A stick reading with the dead zone cut out and the rest rescaled to 0..1.
float ApplyDeadZone(float raw, float deadZone);

}  // namespace engine
