#pragma once
// A traffic car: drives forward at its own speed, stops pressing on when a car
// ahead fills its look-ahead volume, and turns a hit by the player into a
// moment of slow motion, a wreck the player drives through, and a blink.
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/layer_mask.hpp"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace game {

class DamageFlash;

class TrafficCar : public engine::Component {
  public:
    float speed = 0.0f;           // m/s along the car's forward; the scene's value is cruising
    float slowdownFactor = 0.3f;  // time scale while the hit's slow motion lasts
    float slowdownTime = 1.0f;    // real seconds
    engine::BoxCollider* bodyCollider = nullptr;
    engine::LayerMask trafficCarsLayer;
    bool immobilized = false;  // skips the speed refresh; the car keeps its last speed
    bool oppositeLane = false;
    engine::BoxCollider* triggerCollider = nullptr;  // the look-ahead volume
    // The volume a close pass is counted in (scene-set, may be absent); a wreck
    // counts none until the car's next respawn.
    engine::BoxCollider* closeCallVolume = nullptr;

    float cruisingSpeed() const { return desiredSpeed; }

    // Builds the look-ahead volume from the body collider as the copy is made.
    void Awake() override;
    void Update() override;
    // A car body ahead in the look-ahead volume holds this car back.
    void OnTriggerStay(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // A car taken out of play mid slow motion must not leave the game slowed.
    void OnDisable() override;

  private:
    void BuildTriggerVolume();
    void EndSlowMotion();
    engine::Routine WaitThenRestoreTime();

    float desiredSpeed = 0.0f;
    engine::GameObject* playerObj = nullptr;
    DamageFlash* damageFlash = nullptr;
    bool slowMotionRunning = false;
};

}  // namespace game
