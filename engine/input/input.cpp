/*
 * Forwards each static call to the InputSystem of the current engine, looked up anew on each call
 * so that no pointer is kept here. Calls that return a value go through Ask, which supplies the
 * fallback when there is no system; the two that return references do the same check by hand.
 */
#include "engine/input/input.hpp"

namespace engine {
namespace {

// Returns by value because plain auto drops references, which is why GetTouch and pointers cannot
// use it. The fallback should have the type that the read returns, such as 0.0f for an axis, since
// the conditional settles on one common type.
template <class Read, class Fallback>
auto Ask(Read read, Fallback fallback) {
    const InputSystem* input = InputSystem::Current();
    return input ? read(*input) : fallback;
}

}  // namespace

bool Input::GetKey(Key key) {
    return Ask([&](const InputSystem& i) { return i.GetKey(key); }, false);
}
bool Input::GetKeyDown(Key key) {
    return Ask([&](const InputSystem& i) { return i.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(Key key) {
    return Ask([&](const InputSystem& i) { return i.GetKeyUp(key); }, false);
}
float Input::GetAxis(std::string_view name) {
    return Ask([&](const InputSystem& i) { return i.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(std::string_view name) {
    return Ask([&](const InputSystem& i) { return i.GetAxisRaw(name); }, 0.0f);
}
bool Input::GetButton(std::string_view name) {
    return Ask([&](const InputSystem& i) { return i.GetButton(name); }, false);
}
bool Input::GetButtonDown(std::string_view name) {
    return Ask([&](const InputSystem& i) { return i.GetButtonDown(name); }, false);
}
bool Input::GetButtonUp(std::string_view name) {
    return Ask([&](const InputSystem& i) { return i.GetButtonUp(name); }, false);
}
bool Input::GetMouseButton(int button) {
    return Ask([&](const InputSystem& i) { return i.GetMouseButton(button); }, false);
}
bool Input::GetMouseButtonDown(int button) {
    return Ask([&](const InputSystem& i) { return i.GetMouseButtonDown(button); }, false);
}
bool Input::GetMouseButtonUp(int button) {
    return Ask([&](const InputSystem& i) { return i.GetMouseButtonUp(button); }, false);
}
Vec2 Input::mousePosition() {
    return Ask([](const InputSystem& i) { return i.mousePosition(); }, Vec2(0.0f));
}
int Input::touchCount() {
    return Ask([](const InputSystem& i) { return i.touchCount(); }, 0);
}

const Pointer& Input::GetTouch(int index) {
    // Static, so the returned reference stays valid after the call.
    static const Pointer none;
    const InputSystem* input = InputSystem::Current();
    return input ? input->GetTouch(index) : none;
}

const std::vector<Pointer>& Input::pointers() {
    // One shared empty list, so callers can loop over the result without a check.
    static const std::vector<Pointer> none;
    const InputSystem* input = InputSystem::Current();
    return input ? input->pointers() : none;
}

}  // namespace engine
