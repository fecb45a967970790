#pragma once
// A pickup as scene objects: the root stays where the pool puts it (on the
// road); its model hovers, spins and bobs as a child.
#include "content/cars/car_model.hpp"
#include "content/pickups/pickup_models.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct PickupObject {
    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;  // carries the idle motion
    engine::MeshRenderer* renderer = nullptr;
    BoxShape trigger;  // in the root's space, around the hovering model
    engine::Color glow{1.0f};
    engine::Prefab burst;  // the collection effect, playing when made
};

PickupObject BuildPickupObject(PickupKind kind, int quality, engine::GameObject* parent = nullptr);

// The collection effect of `kind`, for the pickup's effect template.
engine::Prefab PickupBurstPrefab(PickupKind kind);

}  // namespace content
