/*
 * Handles the player car driving into a collectable. OnTriggerEnter ignores everything but the
 * player, spawns the optional particle effect, lets ApplyTypeEffect play the sound and reward the
 * player by type, then hides the pickup. The controller is cached in Start and looked up again on
 * contact if that found none.
 */
#include "game/world/pickup.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/device.hpp"
#include "game/base/tags.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/world/show_after_time.hpp"

namespace game {
namespace {

// The collection effect shares the memory floor of the player car's particles.
bool HighMemoryDevice() {
    const auto* device = engine::Engine::Current().FindService<engine::Device>();
    // Without a device service the memory counts as low and no effect is spawned.
    return device && device->systemMemoryMb() >= PlayerFx::kHighMemoryMb;
}

}  // namespace

void Pickup::Start() {
    if (engine::GameObject* player = engine::FindWithTag(Tags::kPlayer)) {
        playerController = player->GetComponent<PlayerController>();
    }
}

void Pickup::OnTriggerEnter(engine::Collider& other) {
    // The collider may sit on a child of the car, so the tag and controller are looked up on its
    // root.
    engine::GameObject& top = other.transform().root().gameObject();
    if (!top.CompareTag(Tags::kPlayer)) return;
    // A car that appeared after this pickup's first frame is still the one that drove in.
    if (!playerController) playerController = top.GetComponent<PlayerController>();
    if (pickupEffect.build && HighMemoryDevice()) {
        engine::Instantiate(pickupEffect, transform().position(),
                            engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    ApplyTypeEffect();
    // Runs for every type, so even a pickup with no effect of its own disappears.
    gameObject().SetActive(false);
}

void Pickup::ApplyTypeEffect() {
    switch (pickupType) {
        case PickupType::STAR:
            PlaySound("StarPickup");
            if (playerController) playerController->CollectStar();
            break;
        case PickupType::COIN:
            PlaySound("CoinPickup");
            if (playerController) playerController->CollectCoins();
            // Only a coin with a ShowAfterTime found through its parents notifies a group; a loose
            // coin skips this.
            if (auto* group = GetComponentInParent<ShowAfterTime>()) group->ShowObjects();
            break;
        case PickupType::NOS:
            PlaySound("NOSPickup");
            if (playerController) playerController->RefillNOS();
            break;
        // Gives no sound or reward.
        case PickupType::COLOR:
            break;
    }
}

}  // namespace game
