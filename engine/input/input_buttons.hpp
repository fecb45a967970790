#pragma once
// Named buttons that a key or a controller can press: the game binds them to
// its on-screen controls, so a keyboard or a pad presses them as a finger would.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/input/keys.hpp"

namespace engine {

struct ButtonDefinition {
    std::string_view name;
    std::array<Key, 3> keys{Key::None, Key::None, Key::None};
    std::array<GamepadButton, 2> buttons{GamepadButton::Count, GamepadButton::Count};
    GamepadAxis trigger = GamepadAxis::None;  // counts as held past half travel
};

// "Nitro" (W, up, left shift; pad South or right trigger), "Brake" (S, down,
// space; pad West or left trigger), "Cancel" (Escape, Android's back key;
// pad East or Back), "Submit" (Return; pad Start), "Horn" (H; pad North).
inline constexpr size_t kNamedButtonCount = 5;
const std::array<ButtonDefinition, kNamedButtonCount>& DefaultButtons();

}  // namespace engine
