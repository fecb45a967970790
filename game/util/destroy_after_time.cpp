/*
 * Destroys an object after a delay, and wraps a prefab's builder so that each copy it builds
 * carries this timer.
 */
#include "game/util/destroy_after_time.hpp"

#include <utility>

#include "engine/render/particle_system.hpp"

namespace game {

void DestroyAfterTime::OnEnable() {
    StartRoutine(DestroyLater());
}

engine::Routine DestroyAfterTime::DestroyLater() {
    co_await engine::WaitSeconds(delay);
    engine::Destroy(gameObject());
}

engine::Prefab DestroyedAfterPlaying(engine::Prefab effect) {
    // The new builder owns the old one and calls it first.
    effect.build = [build = std::move(effect.build)]() -> engine::GameObject& {
        engine::GameObject& o = build();
        const auto* system = o.GetComponent<engine::ParticleSystem>();
        // A copy without a particle system gets a delay of 0.
        o.AddComponent<DestroyAfterTime>().delay = system ? system->oneShotSeconds() : 0.0f;
        return o;
    };
    return effect;
}

}  // namespace game
