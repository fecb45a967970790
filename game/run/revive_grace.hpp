#pragma once
// The grace a revived car gets: it passes through traffic and blinks for a
// couple of seconds, so the player has time to steer clear, and stays a ghost
// beyond that for as long as it overlaps a car, so the revive is not lost in
// the moment it turns solid.
#include "engine/core/routine.hpp"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerController;
struct RunStatus;

inline constexpr float kReviveGraceSeconds = 2.0f;  // scaled time
inline constexpr float kGraceBlinkSeconds = 0.25f;  // one shown-hidden cycle

struct GhostCar {
    PlayerController* car = nullptr;
    engine::Collider* body = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    const RunStatus* run = nullptr;  // a run that ends meanwhile keeps its ghost
};

// Runs from the revive until the car is solid again (or the run has ended);
// the car is shown whole at the end either way.
engine::Routine ReviveGrace(GhostCar ghost);

// Whether the body overlaps any traffic car's body.
bool OverlapsTraffic(const engine::Collider& body);

}  // namespace game
