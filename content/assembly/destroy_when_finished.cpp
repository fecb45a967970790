/*
 * Polls the particle system every update and destroys the object on the first one that finds it
 * stopped after playing.
 */
#include "content/assembly/destroy_when_finished.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"

namespace content {

void DestroyWhenFinished::Update() {
    const engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    if (system && system->isPlaying()) {
        seenPlaying_ = true;
        return;
    }
    // An object without a particle system goes on its first update.
    if (seenPlaying_ || !system) engine::Destroy(gameObject());
}

}  // namespace content
