#include "game/world/traffic_car.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_geometry.hpp"
#include "engine/physics/collision.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void TrafficCar::Awake() {
    BuildTriggerVolume();
    desiredSpeed = speed;
    damageFlash = GetComponent<DamageFlash>();
    if (damageFlash) damageFlash->SetEnabled(false);
}

// Level with the body's rear face, half as wide again, reaching three body
// lengths ahead.
void TrafficCar::BuildTriggerVolume() {
    if (!bodyCollider) {
        engine::Log::Warn("TrafficCar '" + gameObject().name() + "' has no body collider");
        return;
    }
    engine::GameObject& o = engine::CreateObject("TriggerVolume");
    engine::Transform& bodyTransform = bodyCollider->transform();
    o.transform().SetPositionAndRotation(bodyCollider->bounds().center, bodyTransform.rotation());
    o.transform().SetParent(&transform(), true);
    o.transform().SetLocalScale(bodyTransform.localScale());
    triggerCollider = &o.AddComponent<engine::BoxCollider>();
    triggerCollider->isTrigger = true;
    const engine::Vec3 b = bodyCollider->size;
    const engine::Vec3 c = bodyCollider->center;
    triggerCollider->size = {1.5f * b.x, b.y, b.z + 3.0f * b.z};
    triggerCollider->center = {c.x, 0.0f, c.z + 0.5f * triggerCollider->size.z - 0.5f * b.z};
}

void TrafficCar::Update() {
    // Oncoming cars close the gap to the player three times as fast.
    if (!immobilized) speed = oppositeLane ? 3.0f * desiredSpeed : desiredSpeed;
    // Held up: a faster car queues behind a slower one instead of driving through it.
    if (carAhead && carAhead->speed < speed) speed = carAhead->speed;
    const engine::Vec3 step = transform().forward() * (speed * engine::Time::deltaTime());
    transform().SetPosition(transform().position() + engine::DVec3(step));
    if (laneChange_) StepLaneChange(engine::Time::deltaTime());
}

void TrafficCar::MoveOver(double toX, float seconds) {
    laneChange_ = LaneChange{
        .fromX = transform().position().x, .toX = toX, .seconds = std::max(seconds, 0.01f)};
}

std::optional<double> TrafficCar::laneTarget() const {
    if (!laneChange_) return std::nullopt;
    return laneChange_->toX;
}

void TrafficCar::StepLaneChange(float dt) {
    LaneChange& c = *laneChange_;
    c.done = std::min(1.0f, c.done + dt / c.seconds);
    const double eased = c.done * c.done * (3.0 - 2.0 * c.done);
    engine::DVec3 at = transform().position();
    at.x = c.fromX + (c.toX - c.fromX) * eased;
    transform().SetPosition(at);
    if (c.done >= 1.0f) laneChange_.reset();
}

std::optional<double> TrafficCar::DistanceIfAhead(const TrafficCar& other) const {
    if (&other == this || !triggerCollider || !other.bodyCollider) return std::nullopt;
    const engine::DVec3 offset = other.transform().position() - transform().position();
    const double ahead = glm::dot(offset, engine::DVec3(transform().forward()));
    // Cheap tests first: this runs for every pair of cars every frame.
    if (ahead <= 0.0 || ahead > kLookAheadReach_m) return std::nullopt;
    if (!triggerCollider->bounds().Intersects(other.bodyCollider->bounds())) return std::nullopt;
    return ahead;
}

void TrafficCar::OnCollisionEnter(const engine::Collision& collision) {
    immobilized = true;
    engine::GameObject& other = collision.gameObject();
    if (!other.CompareTag(Tags::kPlayer)) {
        other.SetActive(false);
        return;
    }
    playerObj = &other;
    if (auto* player = other.GetComponent<PlayerController>()) player->playerCarHit = true;
    StartRoutine(WaitThenRestoreTime());
    if (bodyCollider) bodyCollider->SetEnabled(false);
    // Driving out of the wreck is no close call; the volume ends without an exit.
    if (closeCallVolume) closeCallVolume->SetEnabled(false);
}

void TrafficCar::OnDisable() {
    if (slowMotionRunning) EndSlowMotion();
}

void TrafficCar::EndSlowMotion() {
    slowMotionRunning = false;
    // A pause or a run's end that set its own time scale meanwhile keeps it.
    if (engine::Time::timeScale() == slowdownFactor) engine::Time::SetTimeScale(1.0f);
    if (playerObj) {
        if (auto* player = playerObj->GetComponent<PlayerController>()) {
            player->playerCarHit = false;
        }
    }
}

engine::Routine TrafficCar::WaitThenRestoreTime() {
    slowMotionRunning = true;
    engine::Time::SetTimeScale(slowdownFactor);
    co_await engine::WaitRealSeconds(slowdownTime);
    EndSlowMotion();
    if (damageFlash) damageFlash->SetEnabled(true);
}

}  // namespace game
