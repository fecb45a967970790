/*
 * Lets a revived car blink as a ghost and then turns it solid. ReviveGrace is a routine that
 * resumes once a frame, toggles the renderers picked by ShownRenderers, and asks OverlapsTraffic
 * whether the car may become solid yet.
 */
#include "game/run/revive_grace.hpp"

#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/run_status.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/world/traffic_car.hpp"

namespace game {
namespace {

// The renderers of the body being driven that draw now; only these blink.
std::vector<engine::MeshRenderer*> ShownRenderers(const PlayerController& car) {
    const PlayerFx& body = *car.playerFxes[static_cast<size_t>(car.selectedCar())];
    std::vector<engine::MeshRenderer*> shown;
    for (engine::MeshRenderer* r : body.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (r->enabled()) shown.push_back(r);
    }
    return shown;
}

void Show(const std::vector<engine::MeshRenderer*>& renderers, bool shown) {
    for (engine::MeshRenderer* r : renderers) r->SetEnabled(shown);
}

}  // namespace

engine::Routine ReviveGrace(GhostCar ghost) {
    // Collected before the first blink: a renderer already hidden by Show would fail the enabled()
    // test and be left out.
    const std::vector<engine::MeshRenderer*> renderers = ShownRenderers(*ghost.car);
    float t = 0.0f;
    // Both conditions must clear: after 2 seconds the ghost still lasts while it touches a traffic
    // car.
    while (!ghost.run->gameOver && (t < kReviveGraceSeconds || OverlapsTraffic(*ghost.body))) {
        // The first half of a cycle is hidden: t = 0.30 leaves 0.05, under 0.125, so hidden; t =
        // 0.40 leaves 0.15, so shown.
        Show(renderers, std::fmod(t, kGraceBlinkSeconds) >= 0.5f * kGraceBlinkSeconds);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    Show(renderers, true);
    if (ghost.run->gameOver) co_return;
    ghost.rigidbody->isKinematic = false;
    ghost.body->isTrigger = false;
}

bool OverlapsTraffic(const engine::Collider& body) {
    const engine::WorldBounds car = body.bounds();
    for (const TrafficCar* traffic : engine::Engine::Current().FindObjectsOfType<TrafficCar>()) {
        const engine::Collider& other = *traffic->bodyCollider;
        if (other.isActiveAndEnabled() && other.bounds().Intersects(car)) return true;
    }
    return false;
}

}  // namespace game
