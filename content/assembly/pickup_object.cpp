/*
 * Builds a pickup as a root with a hovering model beneath it, and returns these with the trigger
 * box, glow and burst template the caller needs. Mesh and settings come from a cache by kind and
 * quality, so pickups of one sort share a mesh while each has its own objects and idle motion.
 */
#include "content/assembly/pickup_object.hpp"

#include <memory>
#include <string>

#include "content/assembly/effect_objects.hpp"
#include "content/assembly/pickup_idle.hpp"
#include "content/assembly/shared_assets.hpp"

namespace content {
namespace {

struct PickupParts {
    PickupModel model;  // its mesh data moved into `mesh`
    std::shared_ptr<engine::Mesh> mesh;
};

const PickupParts& PartsOf(PickupKind kind, int quality) {
    static KeyedCache<PickupParts> cache;
    return cache.Get(static_cast<int>(kind), ClampQuality(quality), [&] {
        // The model is built first because its mesh is then moved out; name, motion, trigger and
        // glow remain readable.
        PickupParts p{.model = BuildPickup(kind, ClampQuality(quality)), .mesh = nullptr};
        p.mesh = engine::Mesh::Create(std::move(p.model.mesh), p.model.name);
        return p;
    });
}

// In the order of PickupKind.
constexpr Effect kBursts[] = {Effect::NitroPickupBurst, Effect::ColourPickupBurst,
                              Effect::CoinPickupBurst, Effect::StarPickupBurst};

}  // namespace

engine::Prefab PickupBurstPrefab(PickupKind kind) {
    // The remainder keeps the index inside the table: a value equal to kPickupKindCount wraps to
    // the first burst.
    return EffectPrefab(kBursts[static_cast<int>(kind) % kPickupKindCount], true);
}

PickupObject BuildPickupObject(PickupKind kind, int quality, engine::GameObject* parent) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const PickupParts& parts = PartsOf(kind, quality);
    const IdleMotion& motion = parts.model.motion;
    PickupObject p;
    p.root = &engine::CreateObject(parts.model.name, parent);
    p.model = &engine::CreateObject("Model", p.root);
    // Sets the resting height at once; PickupIdle rewrites this position on its updates, adding
    // the bob.
    p.model->transform().SetLocalPosition(engine::DVec3(0.0, motion.hoverHeight_m, 0.0));
    p.renderer = &p.model->AddComponent<engine::MeshRenderer>(parts.mesh, Materials().pickups);
    p.model->AddComponent<PickupIdle>().motion = motion;
    p.trigger = parts.model.trigger;
    // Lifts the box to the model's resting height, as it is given relative to the root: a centre
    // at 0.1 m with 0.8 m of hover ends at 0.9 m. This changes the copy, not the cached model, and
    // the box does not follow the bob.
    p.trigger.center.y += motion.hoverHeight_m;
    p.glow = parts.model.glow;
    p.burst = PickupBurstPrefab(kind);
    return p;
}

}  // namespace content
