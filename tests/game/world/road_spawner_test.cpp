// Recycling the rearmost road chunk in front of the frontmost one.
#include "game/world/road_spawner.hpp"

#include "world_fixture.hpp"

namespace {

using namespace world_fixture;
using engine::DVec3;
using engine::GameObject;

// A hundredth of the 0.01 overlap, so a chunk laid without the overlap would fail the checks.
constexpr double kTolerance = 1e-4;

class RoadSpawnerTest : public ::testing::Test {
  protected:
    // The spawner works on its own copy of the list, so a test's road keeps the original order to
    // compare with.
    game::RoadSpawner& Spawner(const std::vector<GameObject*>& road) {
        auto& spawner = engine::CreateObject("RoadSpawner").AddComponent<game::RoadSpawner>();
        spawner.roads = road;
        return spawner;
    }
    testing_support::TestEngine e;
};

TEST_F(RoadSpawnerTest, EqualChunksGoToTheFrontOneLengthLessTheOverlapAndCycleBack) {
    const auto road = MakeRoad({100.0f, 100.0f, 100.0f, 100.0f});
    auto& spawner = Spawner(road);
    for (int call = 0; call < 8; ++call) {
        // Both ends are read before the call, because SpawnRoad moves the first entry to the back
        // of the list.
        GameObject* rearmost = spawner.roads.front();
        const double frontZ = spawner.roads.back()->transform().position().z;
        spawner.SpawnRoad();
        ASSERT_EQ(spawner.roads.back(), rearmost) << "call " << call;
        EXPECT_NEAR(rearmost->transform().position().z, frontZ + 99.99, kTolerance);
        // With four chunks, calls 3 and 7 complete a turn.
        if (call % 4 == 3) {
            EXPECT_EQ(spawner.roads, road) << "a full turn restores the order";
        }
    }
    // The first chunk moves at calls 0 and 4: from 0 to 4 * 99.99 and then to 8 * 99.99.
    EXPECT_NEAR(road[0]->transform().position().z, 8 * 99.99, kTolerance);
}

TEST_F(RoadSpawnerTest, UnequalChunksLeaveTheGapOfTheChunkInFront) {
    // 100, 40 and 250 long, at z 0, 99.99 and 139.98: each moved chunk is laid
    // one front-chunk length ahead, whatever its own length.
    const auto road = MakeRoad({100.0f, 40.0f, 250.0f});
    auto& spawner = Spawner(road);
    // The step is the front chunk's length less 0.01. The 250 m chunk at 139.98 sends the first
    // one to 389.97; that one is 100 m long and sends the next to 489.96; the 40 m chunk then
    // gives 529.95.
    const struct {
        GameObject* moved;
        double z;
    } expected[] = {{road[0], 139.98 + 249.99},
                    {road[1], 389.97 + 99.99},
                    {road[2], 489.96 + 39.99},
                    {road[0], 529.95 + 249.99}};
    for (const auto& step : expected) {
        GameObject* front = spawner.roads.back();
        spawner.SpawnRoad();
        ASSERT_EQ(spawner.roads.back(), step.moved);
        EXPECT_NEAR(step.moved->transform().position().z, step.z, kTolerance);
        EXPECT_NEAR(StartZ(*step.moved), EndZ(*front) - 0.01, kTolerance)
            << "consecutive chunks overlap by 0.01, no seam";
    }
}

TEST_F(RoadSpawnerTest, ARecycledChunkReturnsToTheRoadAxis) {
    const auto road = MakeRoad({100.0f, 100.0f, 100.0f});
    // Both the chunk to be moved and the front chunk it is measured from are off the axis, so an x
    // or y kept from either would show.
    road[0]->transform().SetPosition({3.5, -2.0, 0.0});
    road[2]->transform().SetPosition({-1.0, 4.0, 199.98});
    auto& spawner = Spawner(road);
    spawner.SpawnRoad();
    const DVec3 p = road[0]->transform().position();
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_NEAR(p.z, 199.98 + 99.99, kTolerance) << "only the front chunk's z is used";
}

TEST_F(RoadSpawnerTest, FewerThanTwoChunksMoveNothing) {
    // An empty list has no front or back chunk to read, so the call has to return before touching
    // either.
    Spawner({}).SpawnRoad();
    // The place is off the axis, so even a mere reset of x and y to zero would be noticed.
    GameObject& only = MakeChunk("Only", 100.0f, {1.0, 2.0, 3.0});
    auto& spawner = Spawner({&only});
    spawner.SpawnRoad();
    EXPECT_EQ(only.transform().position(), DVec3(1.0, 2.0, 3.0));
    EXPECT_EQ(spawner.roads.size(), 1u);
}

}  // namespace
