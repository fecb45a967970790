#pragma once
// A player car as scene objects: the visible model, its switchable parts and
// every effect the game's car components drive. Nothing here depends on the
// game; the struct hands the pieces over so the game can fill its fields.
#include <array>
#include <memory>
#include <vector>

#include "content/cars/car_model.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace content {

struct CarBody {
    // Carries the game's car components. Children, in order: model, hood
    // anchor, exhausts, nitro glow, skid marks, shadow, dissolve copy.
    engine::GameObject* root = nullptr;
    // Everything visible of the car; hidden while the dissolve copy fades in.
    engine::GameObject* model = nullptr;
    engine::MeshRenderer* body = nullptr;  // takes the paint
    engine::MeshRenderer* details = nullptr;
    engine::MeshRenderer* glass = nullptr;
    // This car's own paint: painting it changes no other car. Cars of the
    // same index share it, as the garage and the run show the same car.
    std::shared_ptr<engine::Material> paint;
    bool paintable = true;

    std::array<engine::GameObject*, 4> wheels{};  // by WheelSlot; pivot on the axle
    float wheelRadius_m = 0.0f;
    std::array<engine::GameObject*, 2> headlights{};
    std::vector<engine::GameObject*> brakeLights;  // inactive: lit while braking
    std::vector<engine::GameObject*> exhausts;     // flames leave along -z
    engine::Transform* hoodAnchor = nullptr;       // the driver's eye, looking along +z
    // What the driver sees of the body ahead, in the model's space, for the
    // cockpit view to draw in the paint while the model itself is hidden.
    std::shared_ptr<engine::Mesh> bonnet;

    std::vector<engine::TrailRenderer*> skidmarks;    // 0 left rear, 1 right rear; not emitting
    std::vector<engine::GameObject*> flames;          // nitro flame particles, inactive
    std::vector<engine::GameObject*> nosBodies;       // solid flame cones, inactive
    engine::GameObject* goldenGlow = nullptr;         // nitro glow particles, inactive
    std::vector<engine::ParticleSystem*> gearBursts;  // one per exhaust, not playing
    engine::Prefab contactSpark;                      // plays once when told to (not on awake)
    engine::Prefab collisionBurst;                    // plays when made

    engine::GameObject* shadow = nullptr;  // blob shadow, on the road under the car
    // The model's meshes under a dissolve material; inactive. The game animates
    // `dissolveMaterial`'s "_Dissolve" (1 gone, 0 solid); the copy's other
    // parts and its paint colour follow by themselves.
    engine::GameObject* dissolveCopy = nullptr;
    std::shared_ptr<engine::Material> dissolveMaterial;

    BoxShape collider;  // the body box in the root's space
};

// Builds car `index` (0..9; others build car 0) at `quality` under `parent`
// (or as a root) in the current scene. Usable from scene and prefab builders.
CarBody BuildPlayerCarBody(int index, int quality, engine::GameObject* parent = nullptr);

// The paint material of car `index`, made on first use.
std::shared_ptr<engine::Material> PlayerCarPaint(int index);

// A car as a ghost: its model alone (no effects, no collider) under one
// translucent material of its own, to fade as the game likes.
struct GhostCarBody {
    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;
    std::shared_ptr<engine::Material> look;
};
inline constexpr engine::Color kGhostColor{0.40f, 0.85f, 1.0f, 0.55f};
GhostCarBody BuildGhostCarBody(int index, int quality);

}  // namespace content
