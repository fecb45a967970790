/*
 * Passes the window's size to the device, then the device's size and safe area to the interface
 * and the input, and the pointer events last, since turning their heights over needs the current
 * size. Services are looked up again each frame, and a missing one skips just the steps that use
 * it.
 */
#include "engine/platform/platform_bridge.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

PointerPhase PhaseOf(PointerEvent::Type type) {
    switch (type) {
        case PointerEvent::Type::Down:
            return PointerPhase::Down;
        case PointerEvent::Type::Move:
            return PointerPhase::Move;
        case PointerEvent::Type::Up:
            return PointerPhase::Up;
    }
    return PointerPhase::Move;
}

}  // namespace

void PlatformBridge::BeginFrame() {
    Device* device = engine_.FindService<Device>();
    UiSystem* ui = engine_.FindService<UiSystem>();
    // With no window the device keeps the size it already holds, and that is what the others are
    // given.
    if (window_ && device) {
        device->SetScreenSize(window_->drawableWidth(), window_->drawableHeight(),
                              window_->displayDpi());
    }
    const Vec2 screen = device ? Vec2(device->screenWidth(), device->screenHeight()) : Vec2(0.0f);
    if (ui) ui->SetScreenSize(screen);
    if (ui && device) {
        ui->SetSafeArea(device->safeArea());
        ui->SetDeviceMask(device->safeAreaEmulated());
    }
    InputSystem* input = engine_.FindService<InputSystem>();
    // Tilt steering reads the screen's shape where the platform cannot say how it is turned.
    if (input && device) input->accelerometer().SetScreenSize(screen);
    if (!ui || !input) return;
    for (const PointerEvent& e : input->pointerEvents()) {
        // Input heights count up from the bottom edge: on a screen 720 pixels high, y = 700
        // becomes 20 from the top.
        ui->SubmitPointer({e.pointerId, {e.position.x, screen.y - e.position.y}, PhaseOf(e.type)});
    }
}

}  // namespace engine
