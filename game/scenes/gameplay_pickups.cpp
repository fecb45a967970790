/*
 * Turns the pickup counts and spacings of the settings into pools that hold templates rather than
 * finished pickups. Each template carries a build function that makes one pickup, or a whole row
 * of coins, when it is called, and stands beside a frequency taken from the data. The ordinary
 * pool and the star pool start from the same laned root and differ in their templates and in
 * whether they start active. The scene builder must still give both pools their traffic and run
 * after these functions return.
 */
#include "game/scenes/gameplay_pickups.hpp"

#include <string>

#include "content/assembly/pickup_idle.hpp"
#include "content/assembly/pickup_object.hpp"
#include "content/road/road_layout.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/util/destroy_after_time.hpp"
#include "game/util/rotate.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/show_after_time.hpp"

namespace game {
namespace {

// Copies wait far behind the start so the first pass after the countdown
// brings every one of them into play at once.
constexpr double kParkedZ_m = -1000.0;

// `copies` is a pointer to a member, so the table can be fixed at compile time while the count is
// looked up in the loaded PickupData when the pool is built.
struct KindEntry {
    content::PickupKind kind;
    PickupType type;
    const char* name;
    int PickupData::*copies;
};

// Stands apart from the table because the star pool uses the same entry with a different count.
constexpr KindEntry kStar{content::PickupKind::Star, PickupType::STAR, "star", &PickupData::stars};
constexpr KindEntry kKinds[] = {
    {content::PickupKind::Nitro, PickupType::NOS, "nitro", &PickupData::nitros},
    {content::PickupKind::Colour, PickupType::COLOR, "colour", &PickupData::colours},
    {content::PickupKind::Coin, PickupType::COIN, "coin", &PickupData::coins},
    kStar,
};

// Picked by position: the coin must stay third in kKinds, or the coin rows would be built from
// another kind.
constexpr KindEntry kCoin = kKinds[2];

// The collider and the Pickup sit on the root while the spin turns only the model, so the trigger
// box does not turn with it.
engine::GameObject& BuildPickup(const KindEntry& entry, int quality,
                                engine::GameObject* parent = nullptr) {
    const content::PickupObject parts = content::BuildPickupObject(entry.kind, quality, parent);
    auto& trigger = parts.root->AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = parts.trigger.center;
    trigger.size = parts.trigger.size;
    // The spin runs on real time, so pickups keep turning through a pause and slow motion.
    auto& idle = *parts.model->GetComponent<content::PickupIdle>();
    auto& spin = parts.model->AddComponent<Rotate>();
    // The speed is handed over before the idle motion's own is set to zero. The other order would
    // copy a zero, and leaving both running would turn the model twice over.
    spin.speed = idle.motion.spin_deg_per_s;
    spin._axis = Rotate::Y;
    idle.motion.spin_deg_per_s = 0.0f;
    auto& pickup = parts.root->AddComponent<Pickup>();
    pickup.pickupType = entry.type;
    pickup.pickupEffect = DestroyedAfterPlaying(parts.burst);
    return *parts.root;
}

engine::Prefab PickupTemplate(const KindEntry& entry, int quality) {
    engine::Prefab prefab;
    prefab.name = entry.name;
    prefab.position = {0.0, 0.0, kParkedZ_m};
    // Entry and quality are captured by value because the function is stored in the prefab and
    // outlives this call.
    prefab.build = [entry, quality]() -> engine::GameObject& {
        engine::Engine::BuildScope scope(engine::Engine::Current());
        return BuildPickup(entry, quality);
    };
    return prefab;
}

// The row's root sits at its first coin, so the pool places the row by it.
engine::Prefab CoinRowTemplate(const PickupData& shape, int quality) {
    engine::Prefab prefab;
    prefab.name = "coin row";
    prefab.position = {0.0, 0.0, kParkedZ_m};
    // Captures a copy of the whole PickupData, so the row's shape does not depend on the settings
    // still existing when it is built.
    prefab.build = [shape, quality]() -> engine::GameObject& {
        engine::Engine::BuildScope scope(engine::Engine::Current());
        engine::GameObject& row = engine::CreateObject("CoinRow");
        auto& show = row.AddComponent<ShowAfterTime>();
        show.delay = shape.coinRowDelay_s;
        for (int i = 0; i < shape.coinsPerRow; ++i) {
            engine::GameObject& coin = BuildPickup(kCoin, quality, &row);
            // Coin i stands i spacings beyond the root: with a spacing of 4 m, the first three are
            // at 0, 4 and 8 m. A count of zero leaves a row with no coins.
            coin.transform().SetLocalPosition({0.0, 0.0, shape.coinSpacing_m * i});
            show.pickups.push_back(&coin);
        }
        return row;
    };
    return prefab;
}

// A pool with the road's lane markers and no templates yet.
PickupPooling& LanedPool(const char* name) {
    engine::GameObject& root = engine::CreateObject(name);
    auto& pooling = root.AddComponent<PickupPooling>();
    for (const float x : content::road::LaneCenters()) {
        engine::GameObject& marker = engine::CreateObject("Lane", &root);
        marker.transform().SetPosition({x, 0.0, 0.0});
        pooling.trafficLines.push_back(&marker.transform());
    }
    return pooling;
}

}  // namespace

PickupPooling& BuildGameplayPickups(const GameplaySettings& settings) {
    const PickupData& data = settings.pickups;
    PickupPooling& pooling = LanedPool("Pickups");
    for (const KindEntry& entry : kKinds) {
        // `data.*entry.copies` reads the count this entry points to, for example data.coins for
        // the coin.
        pooling.pickups.push_back(
            {.pickup = PickupTemplate(entry, settings.quality), .frequency = data.*entry.copies});
    }
    // Rows go in a list of their own with their own count, in addition to the single coins added
    // by the loop above.
    pooling.coinRows.push_back(
        {.pickup = CoinRowTemplate(data, settings.quality), .frequency = data.coinRows});
    return pooling;
}

PickupPooling& BuildStarPickups(const GameplaySettings& settings) {
    PickupPooling& pooling = LanedPool("Star Pickups");
    pooling.pickups.push_back({.pickup = PickupTemplate(kStar, settings.quality),
                               .frequency = settings.pickups.challengeStars});
    // Switched off only after the lanes and the template are in place; the Challenges component
    // receives this object as its starPickup.
    pooling.gameObject().SetActive(false);
    return pooling;
}

}  // namespace game
