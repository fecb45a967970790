#pragma once
// One raw input happening, as the platform (or a script) reports it. Events
// queue up between frames and are applied at the start of the next one.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/input/keys.hpp"
#include "engine/input/pointer.hpp"

namespace engine {

struct InputEvent {
    enum class Type : uint8_t {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        ButtonDown,  // controller button
        ButtonUp,
        StickAxis,    // controller axis moved to `value`
        MouseMove,    // the mouse moved with no button held
        MouseButton,  // a mouse button other than the left one; `value` 1 down, 0 up
        MouseWheel,   // `value` notches, up positive
    };
    Type type = Type::KeyDown;
    Key key = Key::None;
    GamepadButton button = GamepadButton::South;
    GamepadAxis axis = GamepadAxis::None;
    int pointerId = 0;
    PointerKind pointerKind = PointerKind::Touch;
    int mouseButton = 0;
    Vec2 position{0.0f};  // pixels, origin at the bottom-left corner
    float value = 0.0f;
};

}  // namespace engine
