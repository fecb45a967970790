/*
 * Ties each named button to its keys, pad buttons and trigger in one table, built on the first
 * call and then shared.
 */
#include "engine/input/input_buttons.hpp"

namespace engine {

const std::array<ButtonDefinition, kNamedButtonCount>& DefaultButtons() {
    using GB = GamepadButton;
    // Unlisted array slots become zero: Key::None for keys, but South for pad buttons, so a lone
    // pad button needs GB::Count beside it.
    static const std::array<ButtonDefinition, kNamedButtonCount> buttons{{
        {.name = "Nitro",
         .keys = {Key::W, Key::UpArrow, Key::LeftShift},
         .buttons = {GB::South, GB::RightShoulder},
         .trigger = GamepadAxis::RightTrigger},
        {.name = "Brake",
         .keys = {Key::S, Key::DownArrow, Key::Space},
         .buttons = {GB::West, GB::LeftShoulder},
         .trigger = GamepadAxis::LeftTrigger},
        {.name = "Cancel", .keys = {Key::Escape}, .buttons = {GB::East, GB::Back}},
        {.name = "Submit", .keys = {Key::Return}, .buttons = {GB::Start, GB::Count}},
        {.name = "Horn", .keys = {Key::H}, .buttons = {GB::North, GB::Count}},
    }};
    return buttons;
}

}  // namespace engine
