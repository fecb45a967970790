/*
 * Multiplies the aim on the right, so it applies within the instantiated pose.
 */
#include "content/assembly/effect_aim.hpp"

#include "engine/core/transform.hpp"

namespace content {

void EffectAim::Awake() {
    transform().SetLocalRotation(transform().localRotation() * aim);
}

}  // namespace content
