/*
 * Reapplies the text scale on each update, so nobody has to announce a change.
 */
#include "game/util/text_scale_follower.hpp"

#include "game/util/accessibility.hpp"

namespace game {

void TextScaleFollower::Update() {
    Accessibility::ApplyTextScale();
}

}  // namespace game
