/*
 * Moves the caller's clock on by one frame and turns it into a fraction and a label.
 */
#include "game/util/loading_count.hpp"

#include <string>

#include "engine/core/math.hpp"

namespace game {

bool AdvanceLoadingCount(float& t, float duration, float frameTime, float& lerpAmount,
                         engine::Text& label) {
    if (!(t < duration)) return false;
    t += frameTime;
    lerpAmount = engine::Mathf::Clamp01(t / duration);
    // The cast drops decimals: a third of the way, 32.67 reads 32%.
    label.text = std::to_string(static_cast<int>(lerpAmount * kLoadingCountTop)) + "%";
    return true;
}

}  // namespace game
