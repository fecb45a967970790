#pragma once
// The input state of one engine: keys, named axes and buttons, mouse and
// touch pointers, controllers. The platform (the window's event pump) and
// scripts (tests, the autopilot) post raw events; they queue up and are
// applied at the start of the next frame, so a frame sees one consistent state.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.hpp"
#include "engine/input/accelerometer.hpp"
#include "engine/input/input_axis.hpp"
#include "engine/input/input_buttons.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/input/vibration.hpp"

namespace engine {

class Engine;

class InputSystem : public Subsystem {
  public:
    explicit InputSystem(Engine& engine);
    // The InputSystem service of the current engine, or nullptr.
    static InputSystem* Current();

    // --- Reading (valid from phase 1 of a frame to its end) ---
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;  // went down this frame
    bool GetKeyUp(Key key) const;    // went up this frame
    // A named axis ("Horizontal", "Vertical") in -1..1; 0 for an unknown name.
    float GetAxis(std::string_view name) const;
    // The same without smoothing: -1, 0 or +1 from keys, or the stick.
    float GetAxisRaw(std::string_view name) const;
    // Named buttons: "Nitro", "Brake", "Cancel", "Submit", "Horn".
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool GetGamepadButton(GamepadButton button) const;
    float GetGamepadAxis(GamepadAxis axis) const;

    // Every pointer held now or released this frame: the mouse's left button
    // (id kMousePointerId) and touches (ids 0, 1, ...), in order of pressing.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;
    // Touches only, as a phone reports them.
    int touchCount() const;
    const Pointer& GetTouch(int index) const;
    // This frame's pointer happenings in arrival order (for the interface).
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    // The interface claims a pointer it handles; the claim lasts until release.
    void ConsumePointer(int id);
    bool IsPointerConsumed(int id) const;

    // The tilt sensor, read and fed (by the platform or a script) through it.
    const Accelerometer& accelerometer() const { return accelerometer_; }
    Accelerometer& accelerometer() { return accelerometer_; }
    // The controllers' and the phone's vibration motors, asked through it.
    Vibration& vibration() { return vibration_; }
    const Vibration& vibration() const { return vibration_; }

    Vec2 mousePosition() const { return mousePosition_; }  // pixels, bottom-left origin
    Vec2 mouseDelta() const { return mouseDelta_; }
    float mouseScrollDelta() const { return scrollDelta_; }
    // Buttons 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // --- Feeding (platform and scripts) ---
    void Post(const InputEvent& event);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PointerDown(int id, Vec2 position, PointerKind kind = PointerKind::Touch);
    void PointerMove(int id, Vec2 position, PointerKind kind = PointerKind::Touch);
    void PointerUp(int id, Vec2 position, PointerKind kind = PointerKind::Touch);
    void PressGamepadButton(GamepadButton button, bool down);
    void MoveGamepadAxis(GamepadAxis axis, float value);
    // Forces a named axis to a value (autopilot); nullopt hands it back to the devices.
    void SetAxisOverride(std::string_view name, std::optional<float> value);
    // Lets the accelerometer's roll feed a named axis too, or no longer (nullopt).
    void SetAxisTilt(std::string_view name, std::optional<TiltSettings> tilt);

    // Subsystem hooks.
    void BeginFrame() override;  // applies queued events and steps the axes
    void FocusChanged(bool focused) override;

  private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct AxisState {
        float keyValue = 0.0f;
        std::optional<float> override;
        std::optional<TiltSettings> tilt;
    };

    void ClearFrameFlags();
    void Apply(const InputEvent& event);
    void ApplyPointer(const InputEvent& event);
    void StepAxes(float seconds);
    void ReleaseEverything();
    int KeyDirection(const AxisDefinition& axis) const;
    float StickValue(const AxisDefinition& axis) const;
    float TiltValue(const AxisState& state) const;
    int AxisIndex(std::string_view name) const;
    int ButtonIndex(std::string_view name) const;
    bool ButtonHeld(const ButtonDefinition& button) const;
    Pointer* MutablePointer(int id);

    Engine& engine_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applying_;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
    std::array<KeyState, static_cast<size_t>(GamepadButton::Count)> gamepadButtons_{};
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> gamepadAxes_{};
    std::array<KeyState, 3> mouseButtons_{};
    std::array<AxisState, 2> axes_{};
    std::array<bool, kNamedButtonCount> buttonsHeld_{};
    std::array<bool, kNamedButtonCount> buttonsHeldBefore_{};
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> pointerEvents_;
    Vec2 mousePosition_{0.0f};
    Vec2 mouseDelta_{0.0f};
    float scrollDelta_ = 0.0f;
    Accelerometer accelerometer_;
    Vibration vibration_;
};

}  // namespace engine
