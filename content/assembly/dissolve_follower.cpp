/*
 * Passes values one way, from paint to `driven` to `follower`, skipping unset materials.
 */
#include "content/assembly/dissolve_follower.hpp"

namespace content {

void DissolveFollower::Follow() {
    if (!driven) return;
    if (paint) driven->color = paint->color;
    if (follower) follower->SetFloat("_Dissolve", driven->GetFloat("_Dissolve"));
}

}  // namespace content
