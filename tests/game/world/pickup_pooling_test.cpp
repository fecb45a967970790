/*
 * Checks how PickupPooling fills its pool and where it puts the copies. The fixture's Pool() sets
 * up the four lane markers and runs one frame, in which the hidden copies are made. They stay
 * parked until gm->gameStarted is set, and the next frame then brings them ahead of the camera.
 * The lane draw is sampled by calling SpawnPickup directly.
 */
#include <cmath>
#include <map>

#include "pickup_fixture.hpp"

namespace {

using namespace pickup_fixture;

using PickupPoolingTest = PickupFixture;

TEST_F(PickupPoolingTest, ThePoolHoldsEachTemplateAsOftenAsItsFrequencyInListOrderAllHidden) {
    BuildPickupRun();
    Prefab bare{.name = "NoPickup", .build = []() -> GameObject& { return CreateObject("Bare"); }};
    PickupPooling& pool = Pool({{Template(PickupType::COIN), 3},
                                {bare, 2},
                                {Template(PickupType::NOS), 0},
                                {Template(PickupType::STAR), 1}});
    ASSERT_EQ(pool.pool().size(), 4u) << "a template without Pickup adds nothing";
    for (int i = 0; i < 4; ++i) {
        const Pickup& p = *pool.pool()[i];
        EXPECT_EQ(p.pickupType, i < 3 ? PickupType::COIN : PickupType::STAR);
        EXPECT_FALSE(p.gameObject().activeSelf());
        EXPECT_EQ(p.transform().position().z, -1000.0) << "at the template's own place";
    }
}

TEST_F(PickupPoolingTest, NothingMovesBeforeTheRunStartsThenEveryCopyComesAheadInALane) {
    BuildPickupRun();
    PickupPooling& pool = Pool({{Template(PickupType::COIN, 0.4), 6}});
    // The parked copies are far behind the camera, so only the run not having started keeps them
    // in place.
    e->RunFrames(100);
    for (const Pickup* p : pool.pool()) {
        EXPECT_FALSE(p->gameObject().activeSelf());
        EXPECT_EQ(p->transform().position().z, -1000.0);
    }
    gm->gameStarted = true;
    e->RunFrame();
    for (const Pickup* p : pool.pool()) {
        const DVec3 at = p->transform().position();
        // The fixture holds the camera still, so its z after the frame is the one the copies were
        // placed from.
        const double ahead = at.z - CameraZ();
        EXPECT_TRUE(p->gameObject().activeSelf());
        EXPECT_GE(ahead, 100.0);
        EXPECT_LE(ahead, 299.0);
        EXPECT_EQ(ahead, std::round(ahead)) << "whole metres ahead";
        EXPECT_DOUBLE_EQ(at.y, 0.4) << "the height is kept";
        EXPECT_TRUE(std::set<float>(std::begin(kLanes), std::end(kLanes)).count(float(at.x)));
    }
}

TEST_F(PickupPoolingTest, EachRespawnDrawsALaneUniformlyRepeatsAllowed) {
    BuildPickupRun();
    PickupPooling& pool = Pool({{Template(PickupType::COIN), 1}});
    Pickup& p = *pool.pool()[0];
    SetCameraZ(40.0);
    std::map<float, int> lanes;
    int sameLaneTwice = 0;
    float previous = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        pool.SpawnPickup(p);
        const float x = float(p.transform().position().x);
        // The first draw has no predecessor, hence i > 0.
        sameLaneTwice += i > 0 && x == previous;
        previous = x;
        ++lanes[x];
    }
    ASSERT_EQ(lanes.size(), 4u);
    // 4000 draws over four lanes average 1000 each with a standard deviation of about 27, so 150
    // leaves ample room for chance but catches a skewed draw.
    for (float x : kLanes) EXPECT_NEAR(lanes[x], 1000, 150) << x;
    EXPECT_GT(sameLaneTwice, 0);
}

}  // namespace
