// The highway as a player sees it over a long seeded run with the autopilot,
// counted frame by frame: no two traffic cars in a lane ever overlap, in
// one-way and in two-way traffic, and no pickup ahead of the camera ever sits
// inside a car.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/physics/box_collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/show_after_time.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

struct Overlaps {
    int framesWithCarsInEachOther = 0;
    int carPairsRunningIntoEachOther = 0;  // times a pair began to overlap
    int framesWithAPickupInACar = 0;
};

bool InPlay(const engine::Component& c) {
    return c.gameObject().activeInHierarchy();
}

// Bodies are tested even when disabled: a wreck is still there to be seen.
engine::WorldBounds Body(const TrafficCar& car) {
    return car.bodyCollider->bounds();
}

Overlaps Drive(int trafficDirection, double seconds) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                       testing_support::AutopilotGameOptions());
    engine::Prefs& prefs = game.engine.Service<engine::Prefs>();
    prefs.SetInt(ProfileKeys::CurrentMode, 2);  // no damage: the run lasts whatever the hits
    prefs.SetInt(ProfileKeys::ModeType, trafficDirection);
    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    game.engine.RunFrame();  // the pools fill at their first frame
    const auto& cars = game.engine.FindObjectOfType<TrafficPooling>()->pool();
    const auto& pickups = game.engine.FindObjectOfType<PickupPooling>()->pool();
    std::vector<const Pickup*> everyPickup(pickups.begin(), pickups.end());
    for (const ShowAfterTime* row : game.engine.FindObjectOfType<PickupPooling>()->rows()) {
        for (const Pickup* coin : row->GetComponentsInChildren<Pickup>())
            everyPickup.push_back(coin);
    }

    Overlaps o;
    std::set<std::pair<size_t, size_t>> overlapping;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        game.engine.RunFrame();
        const double cameraZ = engine::FindWithTag("MainCamera")->transform().position().z;
        std::set<std::pair<size_t, size_t>> now;
        for (size_t i = 0; i < cars.size(); ++i) {
            if (!InPlay(*cars[i])) continue;
            for (size_t j = i + 1; j < cars.size(); ++j) {
                if (InPlay(*cars[j]) && Body(*cars[i]).Intersects(Body(*cars[j])))
                    now.insert({i, j});
            }
        }
        for (const auto& pair : now) o.carPairsRunningIntoEachOther += !overlapping.contains(pair);
        o.framesWithCarsInEachOther += !now.empty();
        overlapping = std::move(now);

        bool pickupInACar = false;
        for (const Pickup* p : everyPickup) {
            const double ahead = p->transform().position().z - cameraZ;
            if (!InPlay(*p) || ahead < 0.0 || ahead > 325.0) continue;
            const engine::WorldBounds box = p->GetComponent<engine::BoxCollider>()->bounds();
            for (const TrafficCar* car : cars)
                pickupInACar |= InPlay(*car) && Body(*car).Intersects(box);
        }
        o.framesWithAPickupInACar += pickupInACar;
    }
    EXPECT_GE(cars.size(), 20u);
    EXPECT_GE(everyPickup.size(), 10u);
    return o;
}

TEST(TrafficOverlap, NoCarsOverlapAndNoPickupSitsInACarOverTwoMinutesOfEachDirection) {
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "one-way traffic" : "two-way traffic");
        const Overlaps o = Drive(direction, 120.0);
        EXPECT_EQ(o.carPairsRunningIntoEachOther, 0);
        EXPECT_EQ(o.framesWithCarsInEachOther, 0);
        EXPECT_EQ(o.framesWithAPickupInACar, 0);
    }
}

}  // namespace
