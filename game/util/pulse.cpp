/*
 * Adds up unscaled frame time and turns it into a raised cosine for lookScale, which starts at 1
 * and peaks at 1 + amplitude half a period in.
 */
#include "game/util/pulse.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void Pulse::Update() {
    age_ += engine::Time::unscaledDeltaTime();
    const float phase = 2.0f * std::numbers::pi_v<float> * age_ / periodSeconds;
    GetComponent<engine::RectTransform>()->lookScale =
        1.0f + amplitude * 0.5f * (1.0f - std::cos(phase));
}

}  // namespace game
