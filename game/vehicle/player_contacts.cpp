// The player car learns about the world through contacts; close-call volumes,
// the finish line, traffic and barriers are told apart by their tags.
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/run_status.hpp"
#include "game/base/tags.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/vibration_moments.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"

namespace game {
namespace {

constexpr float kCloseCallScore = 100.0f;

}  // namespace

void PlayerController::OnTriggerExit(engine::Collider& other) {
    // Traffic passing through a wrecked car is no close call.
    if (other.CompareTag(Tags::kCloseCall) && currentSpeed >= minSpeed && !Wrecked()) {
        PlaySound("CloseCall");
        Vibrate(FeltMoment::CloseCall);
        ++closeCall;
        closeCallChain.Count();
        score += kCloseCallScore;
        if (run) Notify(run->onCloseCall);
    }
    if (other.CompareTag(Tags::kFinish) && run) Notify(run->onFinishLine);
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    PlayerFx* fx = playerFxes.empty() ? nullptr : playerFxes[static_cast<size_t>(selectedCarIndex)];
    const engine::DVec3 point = collision.GetContact(0).point;
    if (!collision.gameObject().CompareTag(Tags::kTrafficCar)) {
        if (fx) fx->CollisionParticles(point);
        return;
    }
    PlaySound("Hit0");
    Vibrate(FeltMoment::Hit);
    if (fx) {
        fx->DisableAllNosParticles();
        if (fx->collisionEffect.build) {
            engine::Instantiate(fx->collisionEffect, point, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    if (setup.mode != GameMode::kNoDamage && run) Notify(run->onDamage);
}

}  // namespace game
