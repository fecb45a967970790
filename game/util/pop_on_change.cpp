/*
 * Remembers the last text seen; a different one restarts a clock that brings the scale from
 * popScale back to 1.
 */
#include "game/util/pop_on_change.hpp"

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

void PopOnChange::LateUpdate() {
    if (label->text != shown_) {
        shown_ = label->text;
        age_ = 0.0f;
    }
    age_ += engine::Time::unscaledDeltaTime();
    const float t = engine::Mathf::Clamp01(age_ / seconds);
    // Fast first, then slowing: at half time this is 0.75, so 1.35 is already down to 1.0875.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float s = engine::Mathf::Lerp(popScale, 1.0f, eased);
    label->transform().SetLocalScale({s, s, 1.0f});
}

}  // namespace game
