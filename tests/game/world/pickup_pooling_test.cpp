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
    e->RunFrames(100);
    for (const Pickup* p : pool.pool()) {
        EXPECT_FALSE(p->gameObject().activeSelf());
        EXPECT_EQ(p->transform().position().z, -1000.0);
    }
    gm->gameStarted = true;
    e->RunFrame();
    for (const Pickup* p : pool.pool()) {
        const DVec3 at = p->transform().position();
        const double ahead = at.z - CameraZ();
        EXPECT_TRUE(p->gameObject().activeSelf());
        EXPECT_GE(ahead, 100.0);
        EXPECT_LE(ahead, 299.0);
        EXPECT_EQ(ahead, std::round(ahead)) << "whole metres ahead";
        EXPECT_DOUBLE_EQ(at.y, 0.4) << "the height is kept";
        EXPECT_TRUE(std::set<float>(std::begin(kLanes), std::end(kLanes)).count(float(at.x)));
    }
}

// A pickup, collected (hidden) or still in play, is left alone inside the
// window around the camera and brought ahead once outside it.
TEST_F(PickupPoolingTest, TheRecycleWindowRunsFrom15BehindTo325AheadOfTheCamera) {
    struct Case {
        double pickupAhead;  // pickup z minus camera z
        bool active;
        bool recycled;
    };
    const Case cases[] = {
        {-15.0, false, false}, {-15.01, false, true}, {-15.0, true, false}, {-15.01, true, true},
        {325.0, true, false},  {325.01, true, true},  {0.0, false, false},  {200.0, true, false},
    };
    BuildPickupRun();
    PickupPooling& pool = Pool({{Template(PickupType::COIN), 1}});
    gm->gameStarted = true;
    Pickup& p = *pool.pool()[0];
    for (const Case& c : cases) {
        SetCameraZ(500.0);
        p.transform().SetPosition({1.75, 0.0, 500.0 + c.pickupAhead});
        p.gameObject().SetActive(c.active);
        e->RunFrame();
        const double ahead = p.transform().position().z - CameraZ();
        SCOPED_TRACE(testing::Message() << "ahead " << c.pickupAhead << " active " << c.active);
        EXPECT_EQ(p.gameObject().activeSelf(), c.active || c.recycled);
        if (c.recycled) {
            EXPECT_GE(ahead, 100.0);
            EXPECT_LE(ahead, 299.0);
        } else {
            EXPECT_DOUBLE_EQ(ahead, c.pickupAhead);
        }
    }
}

TEST_F(PickupPoolingTest, EachRespawnDrawsALaneAndADistanceUniformlyRepeatsAllowed) {
    BuildPickupRun();
    PickupPooling& pool = Pool({{Template(PickupType::COIN), 1}});
    Pickup& p = *pool.pool()[0];
    SetCameraZ(40.0);
    std::map<float, int> lanes;
    std::set<int> distances;
    int sameLaneTwice = 0;
    float previous = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        pool.SpawnPickup(p);
        const float x = float(p.transform().position().x);
        sameLaneTwice += i > 0 && x == previous;
        previous = x;
        ++lanes[x];
        distances.insert(int(p.transform().position().z - 40.0));
    }
    ASSERT_EQ(lanes.size(), 4u);
    for (float x : kLanes) EXPECT_NEAR(lanes[x], 1000, 150) << x;
    EXPECT_GT(sameLaneTwice, 0);
    EXPECT_EQ(*distances.begin(), 100);
    EXPECT_EQ(*distances.rbegin(), 299);
    EXPECT_EQ(distances.size(), 200u);
}

}  // namespace
