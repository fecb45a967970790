/*
 * Translates SDL events one at a time: Feed switches on the event type, converts codes and
 * positions with the tables and helpers above it, and hands the result to the InputSystem.
 * Keyboard, mouse and touch become posted InputEvents, while controller and sensor values are set
 * directly. Positions leave here as drawable pixels measured from the bottom left, whichever
 * device they came from. Device handles are shared state: Feed opens and closes the controllers
 * that Vibrate rumbles, and sensor events count only after OpenAccelerometer has found an
 * accelerometer. The destructor closes whatever is still open.
 */
#include "engine/input/sdl_input_feed.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input_system.hpp"

namespace engine {
namespace {

// Keys by physical position, so WASD steers on every keyboard layout.
// Android's back key arrives as AC_BACK and acts as Escape.
constexpr std::pair<SDL_Scancode, Key> kScancodes[] = {
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// Letters, 1 to 9 and F1 to F12 are mapped by offset, so Key must list each of those runs
// consecutively in the same order: SDL_SCANCODE_D is three past A and gives Key::A + 3. Other keys
// go through the table, and a key found nowhere gives Key::None.
Key KeyFor(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // SDL orders the digit row 1..9, 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code == SDL_SCANCODE_0) return Key::Alpha0;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    for (const auto& [sdl, key] : kScancodes) {
        if (sdl == code) return key;
    }
    return Key::None;
}

constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// SDL's stick y grows downwards; ours grows upwards.
struct AxisMapping {
    SDL_GameControllerAxis sdl;
    GamepadAxis axis;
    float sign;
};
constexpr AxisMapping kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftStickX, 1.0f},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftStickY, -1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightStickX, 1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightStickY, -1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger, 1.0f},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger, 1.0f},
};

ScreenOrientation OrientationFrom(int sdl) {
    switch (sdl) {
        case SDL_ORIENTATION_PORTRAIT:
            return ScreenOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return ScreenOrientation::PortraitFlipped;
        case SDL_ORIENTATION_LANDSCAPE:
            return ScreenOrientation::Landscape;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return ScreenOrientation::LandscapeFlipped;
        default:
            return ScreenOrientation::Unknown;
    }
}

// SDL gives the mouse in window points, which can be fewer than the drawable's pixels on a
// high-density screen. With a 400x300 window over 800x600 pixels, (100, 50) scales by 2 and
// becomes (200, 500). The max keeps a window of zero size from dividing by zero.
Vec2 MousePixels(int x, int y, const PixelMapping& m) {
    const Vec2 scale = m.drawablePixels / glm::max(m.windowPoints, Vec2(1.0f));
    return {static_cast<float>(x) * scale.x, m.drawablePixels.y - static_cast<float>(y) * scale.y};
}

// Finger positions are fractions of the window, 0 to 1, so its size in points is not needed:
// (0.25, 0.25) on 800x600 pixels becomes (200, 450).
Vec2 FingerPixels(float x, float y, const PixelMapping& m) {
    return {x * m.drawablePixels.x, (1.0f - y) * m.drawablePixels.y};
}

}  // namespace

SdlInputFeed::~SdlInputFeed() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (vibrator_) SDL_HapticClose(vibrator_);
}

// Time is rounded to milliseconds and strength to SDL's 16-bit range, with the same force for both
// motors: 0.5 for 0.1 s gives 32768 for 100 ms. Strength has to be within 0..1, since a larger one
// does not fit in the Uint16.
void SdlInputFeed::Vibrate(const VibrationPulse& pulse) {
    const auto ms = static_cast<Uint32>(std::lround(pulse.seconds * 1000.0f));
    const auto force = static_cast<Uint16>(std::lround(pulse.strength * 0xFFFF));
    for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, force, force, ms);
#ifdef __ANDROID__
    // SDL offers the phone's vibrator as a haptic device; on a desktop the
    // haptic devices are the controllers again, rumbled above.
    if (!vibratorTried_) {
        // Set before the attempt, so a device without a usable vibrator is not probed again on
        // each pulse.
        vibratorTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            vibrator_ = SDL_HapticOpen(0);
            if (vibrator_ && SDL_HapticRumbleInit(vibrator_) != 0) {
                SDL_HapticClose(vibrator_);
                // Null keeps both the play call below and the destructor off the closed handle.
                vibrator_ = nullptr;
            }
        }
    }
    if (vibrator_) SDL_HapticRumblePlay(vibrator_, pulse.strength, ms);
#endif
}

void SdlInputFeed::OpenAccelerometer(InputSystem& input) {
    if (accelerometerTried_) return;
    accelerometerTried_ = true;
    // Passed on even when no sensor is found. Display events report only later changes, so the
    // starting orientation has to be read here.
    input.accelerometer().SetDisplayOrientation(OrientationFrom(SDL_GetDisplayOrientation(0)));
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
    if (accelerometer_) input.accelerometer().SetPresent(true);
}

// Maps SDL's 64-bit finger ids to the indices 0..9. Known fingers are searched first, so a finger
// already down keeps its id; only then does `allocate` claim the lowest free slot. If fingers 71
// and 72 hold 0 and 1 and 71 lifts, the next new finger gets 0.
int SdlInputFeed::PointerIdFor(int64_t finger, bool allocate) {
    for (int i = 0; i < kMaxFingers; ++i) {
        // The used flag has to be checked too, as a released slot keeps its old finger id.
        if (fingerUsed_[i] && fingers_[i] == finger) return i;
    }
    if (!allocate) return -1;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = finger;
            return i;
        }
    }
    return -1;  // more fingers than a phone tracks: ignore the extra one
}

void SdlInputFeed::ReleaseFinger(int64_t finger) {
    const int id = PointerIdFor(finger, false);
    if (id >= 0) fingerUsed_[static_cast<size_t>(id)] = false;
}

bool SdlInputFeed::Feed(const SDL_Event& e, InputSystem& input, const PixelMapping& mapping) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated downs; only the first is posted.
            if (e.key.repeat) return true;
            input.Post({.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp,
                        .key = KeyFor(e.key.keysym.scancode)});
            return true;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches come as fingers
            const Vec2 p = MousePixels(e.motion.x, e.motion.y, mapping);
            const bool dragging = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            input.Post({.type = dragging ? T::PointerMove : T::MouseMove,
                        .pointerId = kMousePointerId,
                        .pointerKind = PointerKind::Mouse,
                        .position = p});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 p = MousePixels(e.button.x, e.button.y, mapping);
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.Post({.type = down ? T::PointerDown : T::PointerUp,
                            .pointerId = kMousePointerId,
                            .pointerKind = PointerKind::Mouse,
                            .position = p});
            } else {
                const int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                input.Post({.type = T::MouseButton,
                            .mouseButton = button,
                            .position = p,
                            .value = down ? 1.0f : 0.0f});
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            input.Post({.type = T::MouseWheel, .value = e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim a slot. Motion or lifting of an untracked finger,
            // such as an eleventh, gets -1 and is dropped.
            const int id = PointerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            const T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                           : e.type == SDL_FINGERUP ? T::PointerUp
                                                    : T::PointerMove;
            input.Post({.type = type,
                        .pointerId = id,
                        .pointerKind = PointerKind::Touch,
                        .position = FingerPixels(e.tfinger.x, e.tfinger.y, mapping)});
            // Frees the slot for the next finger; without this, ten touches would use up the ids.
            if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removal event below it is an instance
            // id, hence the different lookups.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                controllers_.push_back(c);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (c) {
                // Off the list before closing, so Vibrate and the destructor cannot reach a closed
                // controller.
                std::erase(controllers_, c);
                SDL_GameControllerClose(c);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const auto& [sdl, button] : kButtons) {
                if (sdl == e.cbutton.button) {
                    input.PressGamepadButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            for (const AxisMapping& a : kAxes) {
                if (a.sdl == e.caxis.axis) {
                    // Scales SDL's 16-bit range to about -1..1: a stick's y at 32767, pulled fully
                    // down, gives -1. Triggers rest at 0 and reach 1.
                    input.MoveGamepadAxis(a.axis,
                                          a.sign * static_cast<float>(e.caxis.value) / 32767.0f);
                }
            }
            return true;
        case SDL_SENSORUPDATE:
            // Updates from other sensors are ignored. The null test comes first because without an
            // open sensor there is no instance id to compare.
            if (accelerometer_ && e.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
                input.accelerometer().Report(
                    {e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]});
            }
            return true;
        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION && e.display.display == 0) {
                input.accelerometer().SetDisplayOrientation(OrientationFrom(e.display.data1));
            }
            // False even when the orientation was used: a display event is not input, and the
            // caller may have its own use for it.
            return false;
        default:
            return false;
    }
}

}  // namespace engine
