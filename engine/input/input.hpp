#pragma once
// Static-style access to the input of the current engine, as game code reads
// it: Input::GetKey(Key::A), Input::GetAxis("Horizontal"), Input::GetTouch(0).
// With no InputSystem service everything reads as released and zero.
#include <string_view>
#include <vector>

#include "engine/input/input_system.hpp"

namespace engine {

class Input {
  public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static int touchCount();
    static const Pointer& GetTouch(int index);
    static const std::vector<Pointer>& pointers();
};

}  // namespace engine
