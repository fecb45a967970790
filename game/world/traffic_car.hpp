#pragma once
// A traffic car: drives forward at its own speed, takes the speed of a slower
// car ahead that fills its look-ahead volume until the lane clears, moves over
// to another lane when the player's horn asks it to, and turns
// a hit by the player into a moment of slow motion, a wreck the player drives
// through, and a blink.
#include <optional>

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
    // The car whose body fills the look-ahead volume, nearest first; set by the
    // pool every frame, null while the lane ahead is clear.
    const TrafficCar* carAhead = nullptr;
    // The volume a close pass is counted in (scene-set, may be absent); a wreck
    // counts none until the car's next respawn.
    engine::BoxCollider* closeCallVolume = nullptr;

    // Beyond this no look-ahead volume reaches (four lengths of the longest vehicle).
    static constexpr double kLookAheadReach_m = 60.0;

    float cruisingSpeed() const { return desiredSpeed; }

    // Slides over to the lane at world x `toX` in `seconds`, easing in and out,
    // while driving on; a respawn ends it.
    void MoveOver(double toX, float seconds);
    void StopMovingOver() { laneChange_.reset(); }
    // The lane it is moving into, while it moves.
    std::optional<double> laneTarget() const;

    // Builds the look-ahead volume from the body collider as the copy is made.
    void Awake() override;
    void Update() override;
    // How far ahead along this car's way `other` is, when its body (enabled or
    // not: a wreck is still in the way) lies in the look-ahead volume.
    std::optional<double> DistanceIfAhead(const TrafficCar& other) const;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // A car taken out of play mid slow motion must not leave the game slowed.
    void OnDisable() override;

  private:
    void BuildTriggerVolume();
    void EndSlowMotion();
    engine::Routine WaitThenRestoreTime();

    void StepLaneChange(float dt);

    struct LaneChange {
        double fromX = 0.0;
        double toX = 0.0;
        float seconds = 1.0f;
        float done = 0.0f;  // 0..1
    };
    std::optional<LaneChange> laneChange_;
    float desiredSpeed = 0.0f;
    engine::GameObject* playerObj = nullptr;
    DamageFlash* damageFlash = nullptr;
    bool slowMotionRunning = false;
};

}  // namespace game
