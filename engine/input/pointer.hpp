#pragma once
// Mouse and touch pointers. Positions are in drawable pixels with the origin
// at the BOTTOM-LEFT corner of the window and y growing upwards.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// The left mouse button acts as this pointer; touches use 0, 1, 2, ...
inline constexpr int kMousePointerId = -1;

enum class PointerKind : uint8_t { Mouse, Touch };

struct Pointer {
    int id = 0;
    PointerKind kind = PointerKind::Touch;
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};  // where it went down
    Vec2 deltaPosition{0.0f};  // movement during this frame
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool held = false;      // down now (false on the frame of release)
    bool consumed = false;  // claimed by the interface; the game should ignore it
};

// The pointer happenings of one frame, in the order they arrived, so the
// interface can route each press, drag and release to the widget under it.
struct PointerEvent {
    enum class Type : uint8_t { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;
    PointerKind kind = PointerKind::Touch;
    Vec2 position{0.0f};
};

}  // namespace engine
