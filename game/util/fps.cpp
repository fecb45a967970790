/*
 * A routine measures the frame rate and OnGUI draws the latest label. At normal speed each pass
 * waits 0.1 s, inverts that single frame's delta time and holds the result for another 0.5 s, so
 * the figure is a sample and not an average.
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
            count = 1.0f / engine::Time::deltaTime();
            // The current rounding mode rounds halves to even.
            label = "FPS :" + std::to_string(std::lrint(count));
        } else {
            label = "Pause";
        }
        co_await engine::WaitSeconds(0.5f);
    }
}

void Fps::OnGUI() {
    const engine::Device& device = engine::Device::Current();
    // The label's rectangle starts at the middle of the screen; it is not centred on it.
    const engine::GuiRect rect{.x = static_cast<float>(device.screenWidth() / 2),
                               .y = static_cast<float>(device.screenHeight() / 2),
                               .width = 100.0f,
                               .height = 100.0f};
    engine::GUI::Label(rect, label);
}

}  // namespace game
