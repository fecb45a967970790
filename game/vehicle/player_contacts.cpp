// The player car learns about the world through contacts; the road's trigger
// volumes are told apart by their tags.
#include "engine/physics/collider.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Respawn")) roadSpawner->SpawnRoad();
    if (other.CompareTag("SkyboxTrigger")) skyboxBlender->ChangeSkybox();
}

}  // namespace game
