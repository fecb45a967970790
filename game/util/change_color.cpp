/*
 * Two routines share the work: a timer waits, picks a colour and starts the blend, then starts a
 * fresh run of itself, so the cycle goes on without a loop. The blend takes one second of the next
 * five-second wait, so it is done before another begins.
 */
#include "game/util/change_color.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"

namespace game {

void ChangeColor::Start() {
    StartRoutine(CheckAfterTime());
}

engine::Routine ChangeColor::CheckAfterTime() {
    co_await engine::WaitSeconds(5.0f);
    const engine::Color start = _materialToChange->color;
    const engine::Color target{engine::Random::Looks().Range(0.0f, 1.0f),
                               engine::Random::Looks().Range(0.0f, 1.0f),
                               engine::Random::Looks().Range(0.0f, 1.0f), 1.0f};
    StartRoutine(LerpFunction(_materialToChange, start, target, 1.0f));
    StartRoutine(CheckAfterTime());
}

engine::Routine ChangeColor::LerpFunction(std::shared_ptr<engine::Material> materialToChange,
                                          engine::Color startValue, engine::Color endValue,
                                          float duration) {
    float t = 0.0f;
    while (t < duration) {
        materialToChange->color = glm::mix(startValue, endValue, t / duration);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends before the full end colour is written, so it is set exactly here; a duration
    // of 0 skips the loop and lands here at once.
    materialToChange->color = endValue;
}

}  // namespace game
