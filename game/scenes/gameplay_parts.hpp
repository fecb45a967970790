#pragma once
// The pieces of the gameplay scene, built in order by the scene builder and
// handed to each other through this record.
#include "content/assembly/sky_object.hpp"
#include "game/scenes/gameplay_settings.hpp"

namespace engine {
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class GameManager;
class GhostCar;
class PickupPooling;
class PlayerController;
class SkyboxBlender;
class TrafficPooling;

struct GameplayWorld {
    engine::Light* sun = nullptr;
    content::SkyAssets sky;
    SkyboxBlender* timeOfDay = nullptr;
};

// Light, sky dome and time of day; the streamed road with its triggers and rails.
GameplayWorld BuildGameplayWorld(const GameplaySettings& settings);
// Each place's fog and weather, blended by where `viewer` (the camera) is on
// the road, and the rain and snow carried with it.
void AddPlacesAndWeather(const GameplaySettings& settings, const GameplayWorld& world,
                         const engine::Transform& viewer);
// The places' and the weather's sounds under the engine, heard where `viewer` is.
void AddAmbience(const GameplaySettings& settings, const GameplayWorld& world,
                 const PlayerController& car, const engine::Transform& viewer);
// On a wet road: the glints of the lamps and the cars, and the cars' spray.
void AddWetRoad(const GameplaySettings& settings, const GameplayWorld& world,
                const TrafficPooling& traffic, const PlayerController& car,
                const engine::Transform& viewer);
// Rain on the glass, seen from the driver's seat.
void AddWindscreenDrops(const GameplaySettings& settings, const GameplayWorld& world,
                        const PlayerController& car, const CameraController& view);
// The paint the profile keeps for that car, or its designed one.
int StoredPaintOf(int car, const GarageData& garage);
// The player car with its ten bodies, input, sound and collider, and the
// cockpit at the driven car's eye, hidden until the cockpit view shows it.
struct PlayerCar {
    PlayerController& controller;
    engine::GameObject& cockpit;
};
PlayerCar BuildPlayerCar(const GameplaySettings& settings, const GameplayWorld& world);
// The ghost of the stored best run of the set-up's kind, with its lead label
// on the heads-up display; none without a stored best.
GhostCar* AddGhostOfBest(const RunSetup& setup, GameManager& gm);
// The finish line and the stars of the challenge levels, wired into the
// Challenges component of the run's interface; returns the stars, for the autopilot.
PickupPooling& BuildChallengeScenery(const GameplaySettings& settings, GameManager& gm);

}  // namespace game
