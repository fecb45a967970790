/*
 * Supplies the table of default axes and the arithmetic that InputSystem applies to keys and
 * sticks.
 */
#include "engine/input/input_axis.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

const std::array<AxisDefinition, 2>& DefaultAxes() {
    static const std::array<AxisDefinition, 2> axes{{
        {.name = "Horizontal",
         .negativeKeys = {Key::A, Key::LeftArrow},
         .positiveKeys = {Key::D, Key::RightArrow},
         .stick = GamepadAxis::LeftStickX},
        {.name = "Vertical",
         .negativeKeys = {Key::S, Key::DownArrow},
         .positiveKeys = {Key::W, Key::UpArrow},
         .stick = GamepadAxis::LeftStickY},
    }};
    return axes;
}

float StepKeyAxis(float value, int direction, float seconds, const AxisDefinition& axis) {
    // With gravity 3, a value of 0.5 falls to 0.2 after 0.1 s.
    if (direction == 0) return Mathf::MoveTowards(value, 0.0f, axis.gravity * seconds);
    const float target = static_cast<float>(direction);
    // With the defaults, 0.6 reversed for 0.1 s becomes 0 and then -0.3, not 0.3.
    if (axis.snap && value * target < 0.0f) value = 0.0f;
    return Mathf::Clamp(Mathf::MoveTowards(value, target, axis.sensitivity * seconds), -1.0f, 1.0f);
}

float ApplyDeadZone(float raw, float deadZone) {
    const float magnitude = std::fabs(raw);
    if (magnitude <= deadZone) return 0.0f;
    // Rescaling avoids a jump at the edge of the zone: with 0.19 cut out, 0.595 gives 0.405 / 0.81
    // = 0.5.
    const float scaled = Mathf::Clamp01((magnitude - deadZone) / (1.0f - deadZone));
    return std::copysign(scaled, raw);
}

}  // namespace engine
