// The player car learns about the world through contacts; the road's trigger
// volumes, traffic and barriers are told apart by their tags.
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/tags.hpp"
#include "game/modes/challenge_progress.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {
namespace {

constexpr float kCloseCallScore = 100.0f;

}  // namespace

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(Tags::kRespawn)) roadSpawner->SpawnRoad();
    if (other.CompareTag(Tags::kSkyboxTrigger)) skyboxBlender->ChangeSkybox();
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(Tags::kCloseCall) && currentSpeed >= minSpeed) {
        PlaySound("CloseCall");
        ++closeCall;
        score += kCloseCallScore;
        if (GameManager::Instance) GameManager::Instance->EnableCloseCall();
    }
    // A run that has already ended (a timeout, the third hit) is not completed
    // after the fact by driving on through the line.
    GameManager* gm = GameManager::Instance;
    if (other.CompareTag(Tags::kFinish) && gm && !gm->gameOver &&
        engine::PlayerPrefs::GetInt(ProfileKeys::CurrentMode) == GameMode::kChallenge) {
        UnlockNextLevel();
        gm->OnGameOver("LEVEL COMPLETED!", true);
    }
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    PlayerFx* fx = playerFxes.empty() ? nullptr : playerFxes[static_cast<size_t>(selectedCarIndex)];
    const engine::DVec3 point = collision.GetContact(0).point;
    if (!collision.gameObject().CompareTag(Tags::kTrafficCar)) {
        if (fx) fx->CollisionParticles(point);
        return;
    }
    PlaySound("Hit0");
    if (fx) {
        fx->DisableAllNosParticles();
        if (fx->collisionEffect.build) {
            engine::Instantiate(fx->collisionEffect, point, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    const bool noDamage =
        engine::PlayerPrefs::GetInt(ProfileKeys::CurrentMode) == GameMode::kNoDamage;
    if (!noDamage && GameManager::Instance) GameManager::Instance->UpdateHealth();
}

}  // namespace game
