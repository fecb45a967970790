/*
 * A routine measures the rate now and then and stores it as text, while OnGUI draws whatever text
 * is stored, so the figure holds still long enough to read.
 */
#include "game/util/fps.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/gui.hpp"

namespace game {

void Fps::Start() {
    StartRoutine(Measure());
}

engine::Routine Fps::Measure() {
    engine::GUI::SetDepth(2);
    for (;;) {
        if (engine::Time::timeScale() == 1.0f) {
            co_await engine::WaitSeconds(0.1f);
            // Taken from a single frame, not an average: a frame of 0.016 s reads 62.
            count = 1.0f / engine::Time::deltaTime();
            // The current rounding mode rounds halves to even.
            label = "FPS :" + std::to_string(std::lrint(count));
        } else {
            label = "Pause";
        }
        co_await engine::WaitSeconds(0.5f);
    }
}

engine::GuiRect Fps::Where() {
    constexpr float kMargin = 8.0f;
    constexpr engine::Vec2 kSize{100.0f, 24.0f};  // a line of the GUI's text
    const engine::Device& device = engine::Device::Current();
    const engine::UiInsets& safe = device.safeArea();
    // y counts down from the top, so the line's own height comes off too: on a screen 1080 high
    // with no inset, 1080 - 8 - 24 = 1048.
    return {.x = safe.left + kMargin,
            .y = static_cast<float>(device.screenHeight()) - safe.bottom - kMargin - kSize.y,
            .width = kSize.x,
            .height = kSize.y};
}

void Fps::OnGUI() {
    engine::GUI::Label(Where(), label);
}

}  // namespace game
