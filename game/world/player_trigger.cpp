#include "game/world/player_trigger.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/base/tags.hpp"

namespace game {

// The car's colliders are the ones that move with its body.
void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (body && body->gameObject().CompareTag(Tags::kPlayer) && onPlayerEnter) onPlayerEnter();
}

}  // namespace game
