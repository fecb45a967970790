/*
 * Collects raw events between frames and turns them into state that game code can poll. Post and
 * its helpers only queue; BeginFrame clears the one-frame flags, applies the queue in order, and
 * then derives the named buttons, the keyboard ramps and the smoothed accelerometer reading from
 * the result. The getters read that stored state, so key and button edges last until the next
 * BeginFrame. Axis overrides and tilt settings bypass the queue and act at once.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

// Starting capacities, not limits: the vectors grow if a frame brings more.
constexpr size_t kQueueCapacity = 256;
constexpr size_t kPointerCapacity = 16;
constexpr float kTriggerHeld = 0.5f;

template <class Array, class Enum>
auto& At(Array& array, Enum e) {
    // There is no range check, so values such as Count must be turned away before they get here.
    return array[static_cast<size_t>(e)];
}

// Axes and buttons are looked up by the names game code asks for; -1 when unknown.
template <class Table>
int IndexByName(const Table& table, std::string_view name) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [name](const auto& entry) { return entry.name == name; });
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    queue_.reserve(kQueueCapacity);
    applying_.reserve(kQueueCapacity);
    pointers_.reserve(kPointerCapacity);
    pointerEvents_.reserve(kQueueCapacity);
}

InputSystem* InputSystem::Current() {
    // Null when there is no engine or it has no input service; callers have to check.
    return Engine::HasCurrent() ? Engine::Current().FindService<InputSystem>() : nullptr;
}

// --- Reading ---

bool InputSystem::GetKey(Key key) const {
    return At(keys_, key).held;
}
bool InputSystem::GetKeyDown(Key key) const {
    return At(keys_, key).down;
}
bool InputSystem::GetKeyUp(Key key) const {
    return At(keys_, key).up;
}

int InputSystem::AxisIndex(std::string_view name) const {
    return IndexByName(DefaultAxes(), name);
}

int InputSystem::KeyDirection(const AxisDefinition& axis) const {
    auto anyHeld = [this](const std::array<Key, 2>& keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [this](Key k) { return k != Key::None && GetKey(k); });
    };
    // Opposite directions cancel out: A and D held together give 1 - 1 = 0, while two keys of the
    // same side still count as 1.
    return (anyHeld(axis.positiveKeys) ? 1 : 0) - (anyHeld(axis.negativeKeys) ? 1 : 0);
}

float InputSystem::StickValue(const AxisDefinition& axis) const {
    if (axis.stick == GamepadAxis::None) return 0.0f;
    return ApplyDeadZone(GetGamepadAxis(axis.stick), axis.stickDeadZone);
}

float InputSystem::TiltValue(const AxisState& state) const {
    // Tilt takes part only on an axis that was given settings, and only when a sensor or script is
    // present.
    if (!state.tilt || !accelerometer_.present()) return 0.0f;
    return TiltAxisValue(accelerometer_.sidewaysTilt_deg(), *state.tilt);
}

namespace {

float Strongest(float a, float b, float c) {
    // Compares sizes but returns the signed value, so -0.8 beats 0.5. On a tie between the first
    // two the second wins; the third must be strictly larger.
    const float ab = std::fabs(a) > std::fabs(b) ? a : b;
    return std::fabs(c) > std::fabs(ab) ? c : ab;
}

}  // namespace

// Keys, stick and tilt all feed the axis; the strongest wins.
float InputSystem::GetAxis(std::string_view name) const {
    const int i = AxisIndex(name);
    if (i < 0) return 0.0f;
    const AxisState& state = axes_[static_cast<size_t>(i)];
    // An override replaces keys, stick and tilt altogether, and is held to the range of a real
    // axis: 3 reads as 1.
    if (state.override) return Mathf::Clamp(*state.override, -1.0f, 1.0f);
    const float stick = StickValue(DefaultAxes()[static_cast<size_t>(i)]);
    return Strongest(state.keyValue, stick, TiltValue(state));
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    const int i = AxisIndex(name);
    if (i < 0) return 0.0f;
    const AxisState& state = axes_[static_cast<size_t>(i)];
    if (state.override) return Mathf::Clamp(*state.override, -1.0f, 1.0f);
    const AxisDefinition& axis = DefaultAxes()[static_cast<size_t>(i)];
    // Uses the key direction itself instead of the ramped keyValue, so a press reads as 1 at once.
    // Stick and tilt are the same as in GetAxis.
    const float keys = static_cast<float>(KeyDirection(axis));
    return Strongest(keys, StickValue(axis), TiltValue(state));
}

int InputSystem::ButtonIndex(std::string_view name) const {
    return IndexByName(DefaultButtons(), name);
}

// Merges all sources into one state, so going from one bound key to another without a gap is a
// single long press. BeginFrame stores the result for the GetButton family.
bool InputSystem::ButtonHeld(const ButtonDefinition& b) const {
    for (Key k : b.keys) {
        if (k != Key::None && GetKey(k)) return true;
    }
    for (GamepadButton g : b.buttons) {
        if (g != GamepadButton::Count && GetGamepadButton(g)) return true;
    }
    // The comparison is strict: a trigger at exactly 0.5 is not held.
    return b.trigger != GamepadAxis::None && GetGamepadAxis(b.trigger) > kTriggerHeld;
}

bool InputSystem::GetButton(std::string_view name) const {
    const int i = ButtonIndex(name);
    return i >= 0 && buttonsHeld_[static_cast<size_t>(i)];
}
bool InputSystem::GetButtonDown(std::string_view name) const {
    const int i = ButtonIndex(name);
    // The edge comes from comparing this frame's snapshot with the last one, not from the events
    // themselves.
    return i >= 0 && buttonsHeld_[static_cast<size_t>(i)] &&
           !buttonsHeldBefore_[static_cast<size_t>(i)];
}
bool InputSystem::GetButtonUp(std::string_view name) const {
    const int i = ButtonIndex(name);
    return i >= 0 && !buttonsHeld_[static_cast<size_t>(i)] &&
           buttonsHeldBefore_[static_cast<size_t>(i)];
}

bool InputSystem::GetGamepadButton(GamepadButton button) const {
    return At(gamepadButtons_, button).held;
}
float InputSystem::GetGamepadAxis(GamepadAxis axis) const {
    return At(gamepadAxes_, axis);
}

const Pointer* InputSystem::FindPointer(int id) const {
    for (const Pointer& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Pointer* InputSystem::MutablePointer(int id) {
    // The cast is valid because this method is non-const. The pointer lasts only until pointers_
    // gains or loses an entry.
    return const_cast<Pointer*>(FindPointer(id));
}

int InputSystem::touchCount() const {
    // Includes touches released this frame, which stay listed until the next BeginFrame, so the
    // count matches the indices GetTouch accepts.
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) {
        return p.kind == PointerKind::Touch;
    }));
}

const Pointer& InputSystem::GetTouch(int index) const {
    for (const Pointer& p : pointers_) {
        // The index counts touches only: with a mouse and then two touches in the list, index 1 is
        // the second touch. A negative or too large index falls through to the empty pointer.
        if (p.kind == PointerKind::Touch && index-- == 0) return p;
    }
    static const Pointer none;
    return none;
}

void InputSystem::ConsumePointer(int id) {
    if (Pointer* p = MutablePointer(id)) p->consumed = true;
}
bool InputSystem::IsPointerConsumed(int id) const {
    const Pointer* p = FindPointer(id);
    return p && p->consumed;
}

bool InputSystem::GetMouseButton(int button) const {
    // Numbers outside 0 to 2 read as released instead of indexing past the array.
    return button >= 0 && button < 3 && mouseButtons_[static_cast<size_t>(button)].held;
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseButtons_[static_cast<size_t>(button)].down;
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && mouseButtons_[static_cast<size_t>(button)].up;
}

// --- Feeding ---

void InputSystem::Post(const InputEvent& event) {
    // Nothing a getter reports changes until BeginFrame applies the event.
    queue_.push_back(event);
}

void InputSystem::PressKey(Key key) {
    Post({.type = InputEvent::Type::KeyDown, .key = key});
}
void InputSystem::ReleaseKey(Key key) {
    Post({.type = InputEvent::Type::KeyUp, .key = key});
}
void InputSystem::PointerDown(int id, Vec2 position, PointerKind kind) {
    Post({.type = InputEvent::Type::PointerDown,
          .pointerId = id,
          .pointerKind = kind,
          .position = position});
}
void InputSystem::PointerMove(int id, Vec2 position, PointerKind kind) {
    Post({.type = InputEvent::Type::PointerMove,
          .pointerId = id,
          .pointerKind = kind,
          .position = position});
}
void InputSystem::PointerUp(int id, Vec2 position, PointerKind kind) {
    Post({.type = InputEvent::Type::PointerUp,
          .pointerId = id,
          .pointerKind = kind,
          .position = position});
}
void InputSystem::PressGamepadButton(GamepadButton button, bool down) {
    Post({.type = down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp,
          .button = button});
}
void InputSystem::MoveGamepadAxis(GamepadAxis axis, float value) {
    Post({.type = InputEvent::Type::StickAxis, .axis = axis, .value = value});
}

void InputSystem::SetAxisOverride(std::string_view name, std::optional<float> value) {
    const int i = AxisIndex(name);
    // An empty value gives the axis back to the devices; an unknown name is ignored.
    if (i >= 0) axes_[static_cast<size_t>(i)].override = value;
}

void InputSystem::SetAxisTilt(std::string_view name, std::optional<TiltSettings> tilt) {
    const int i = AxisIndex(name);
    if (i >= 0) axes_[static_cast<size_t>(i)].tilt = tilt;
}

// --- Frame ---

void InputSystem::BeginFrame() {
    // Has to come first, or it would wipe the flags that this frame's events are about to set.
    ClearFrameFlags();
    // Events posted while these are applied (none today) wait for the next frame.
    applying_.swap(queue_);
    for (const InputEvent& e : applying_) Apply(e);
    // Clearing keeps the capacity, so the two vectors trade places each frame without allocating
    // again.
    applying_.clear();
    const auto& buttons = DefaultButtons();
    // The old snapshot must be saved before the loop overwrites it, otherwise no button would show
    // an edge. The loop in turn needs the events applied already.
    buttonsHeldBefore_ = buttonsHeld_;
    for (size_t i = 0; i < buttons.size(); ++i) buttonsHeld_[i] = ButtonHeld(buttons[i]);
    // Caps the step after a stall: a 2 s pause moves a ramp as far as 1/3 s would. Unscaled time
    // keeps the controls responding while the game is paused or slowed.
    const double seconds = std::min(engine_.time().unscaledDeltaTime, TimeState::kMaxDeltaTime);
    StepAxes(static_cast<float>(seconds));
    accelerometer_.Step(engine_.time().unscaledTime, static_cast<float>(seconds));
}

void InputSystem::ClearFrameFlags() {
    for (KeyState& k : keys_) k.down = k.up = false;
    for (KeyState& b : gamepadButtons_) b.down = b.up = false;
    for (KeyState& m : mouseButtons_) m.down = m.up = false;
    // Released pointers were kept for one frame so that the game could see the release; now they
    // go.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    for (Pointer& p : pointers_) {
        p.pressedThisFrame = false;
        // Deltas are sums over one frame's events, so they restart from zero.
        p.deltaPosition = Vec2(0.0f);
    }
    pointerEvents_.clear();
    mouseDelta_ = Vec2(0.0f);
    scrollDelta_ = 0.0f;
}

namespace {

void Press(bool down, bool& held, bool& wentDown, bool& wentUp) {
    // Only a real change raises a flag, so repeated KeyDown events for a held key do nothing. A
    // press and release in the same batch set both flags and leave held false.
    if (down && !held) wentDown = true;
    if (!down && held) wentUp = true;
    held = down;
}

}  // namespace

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp: {
            // These two are markers rather than keys and must not reach the array.
            if (e.key == Key::None || e.key == Key::Count) return;
            KeyState& k = At(keys_, e.key);
            Press(e.type == T::KeyDown, k.held, k.down, k.up);
            return;
        }
        case T::ButtonDown:
        case T::ButtonUp: {
            if (e.button == GamepadButton::Count) return;
            KeyState& b = At(gamepadButtons_, e.button);
            Press(e.type == T::ButtonDown, b.held, b.down, b.up);
            return;
        }
        case T::StickAxis:
            if (e.axis != GamepadAxis::None && e.axis != GamepadAxis::Count) {
                At(gamepadAxes_, e.axis) = Mathf::Clamp(e.value, -1.0f, 1.0f);
            }
            return;
        case T::MouseMove:
            // Adds up over several moves: going from x = 100 to 104 and then 110 gives 10 for the
            // frame.
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            return;
        case T::MouseButton:
            // Button 0 is left out because mouse pointer events drive it, in ApplyPointer.
            if (e.mouseButton > 0 && e.mouseButton < 3) {
                KeyState& m = mouseButtons_[static_cast<size_t>(e.mouseButton)];
                Press(e.value > 0.5f, m.held, m.down, m.up);
            }
            return;
        case T::MouseWheel:
            scrollDelta_ += e.value;
            return;
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp:
            ApplyPointer(e);
            return;
    }
}

void InputSystem::ApplyPointer(const InputEvent& e) {
    using T = InputEvent::Type;
    const PointerKind kind = e.pointerKind;
    Pointer* p = MutablePointer(e.pointerId);
    if (e.type == T::PointerDown) {
        // A press for a pointer that never let go (a lost release) starts it afresh.
        if (!p || !p->held) {
            if (!p) p = &pointers_.emplace_back();
            *p = Pointer{.id = e.pointerId,
                         .kind = kind,
                         .position = e.position,
                         .pressPosition = e.position,
                         .pressedThisFrame = true,
                         .held = true};
        }
    } else {
        if (!p || !p->held) return;  // a move or release with no press is noise
        // The delta must be taken before the position is overwritten.
        p->deltaPosition += e.position - p->position;
        p->position = e.position;
        if (e.type == T::PointerUp) {
            // The entry stays in the list, no longer held, until ClearFrameFlags removes it next
            // frame.
            p->held = false;
            p->releasedThisFrame = true;
        }
    }
    // A mouse pointer stands for the left button being held, so its events also update the mouse
    // position and button 0. Touches leave the mouse state alone.
    if (kind == PointerKind::Mouse) {
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
        if (e.type != T::PointerMove) {
            KeyState& m = mouseButtons_[0];
            Press(e.type == T::PointerDown, m.held, m.down, m.up);
        }
    }
    const auto type = e.type == T::PointerDown   ? PointerEvent::Type::Down
                      : e.type == T::PointerMove ? PointerEvent::Type::Move
                                                 : PointerEvent::Type::Up;
    // Keeps the order of events within the frame, which the state in pointers_ alone cannot show.
    pointerEvents_.push_back({type, e.pointerId, kind, e.position});
}

void InputSystem::StepAxes(float seconds) {
    const auto& axes = DefaultAxes();
    for (size_t i = 0; i < axes.size(); ++i) {
        // Runs with direction 0 too, since that is what lets a released axis fall back to 0.
        axes_[i].keyValue = StepKeyAxis(axes_[i].keyValue, KeyDirection(axes[i]), seconds, axes[i]);
    }
}

// Losing focus lets go of everything: a key held while the window is left
// would otherwise stay down forever.
void InputSystem::FocusChanged(bool focused) {
    if (!focused) ReleaseEverything();
}

void InputSystem::ReleaseEverything() {
    // Releases are posted like real ones instead of clearing the state here, so the next
    // BeginFrame raises the usual up flags.
    for (size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k].held) ReleaseKey(static_cast<Key>(k));
    }
    for (size_t b = 0; b < gamepadButtons_.size(); ++b) {
        if (gamepadButtons_[b].held) PressGamepadButton(static_cast<GamepadButton>(b), false);
    }
    for (const Pointer& p : pointers_) {
        // This only adds to queue_, so pointers_ does not change while the loop walks it.
        if (p.held) PointerUp(p.id, p.position, p.kind);
    }
    // Starts at 1 because the left button is let go by its mouse pointer's release above.
    for (int m = 1; m < 3; ++m) {
        if (mouseButtons_[static_cast<size_t>(m)].held) {
            Post({.type = InputEvent::Type::MouseButton, .mouseButton = m, .value = 0.0f});
        }
    }
}

}  // namespace engine
