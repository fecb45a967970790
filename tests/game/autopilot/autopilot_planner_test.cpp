// The autopilot's look-ahead on hand-made roads: it leaves a lane that ends in
// a hit, never for a lane with a car beside it, goes for what the mode values,
// and brakes or fires nitro as the gap ahead asks.
#include "game/autopilot/autopilot_planner.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game::autopilot;

// Half a car's length. Two cars in one lane touch when their centres are 2 * 2.2 = 4.4 apart, so a
// car at z = 12 leaves a gap of 7.6 to one at 0.
constexpr float kCarHalfZ = 2.2f;

// Lane centres lie 3.5 apart starting at -5.25, so lane 2 gives -5.25 + 7 = 1.75. Road lists the
// same four centres, and the two have to agree.
RoadBox CarIn(int lane, float z, float speed) {
    return {.x = -5.25f + 3.5f * static_cast<float>(lane),
            .z = z,
            .halfX = 0.95f,
            .halfZ = kCarHalfZ,
            .speedZ = speed};
}

World Road(int lane, float speed = 30.0f) {
    World w;
    w.car.box = CarIn(lane, 0.0f, speed);
    w.car.nos = 100.0f;
    w.laneCentersX = {-5.25f, -1.75f, 1.75f, 5.25f};
    return w;
}

TEST(AutopilotPlanner, LeavesALaneThatEndsInAHitForAFreeOne) {
    struct Case {
        const char* name;
        std::vector<RoadBox> extra;  // besides the stopped car ahead in lane 1
        std::vector<int> allowed;    // lanes the plan may make for
    } const cases[] = {
        {"both sides free", {}, {0, 2}},
        {"a car beside on the left", {CarIn(0, 1.0f, 30.0f)}, {2}},
        {"a car beside on the right", {CarIn(2, -3.0f, 30.0f)}, {0}},
    };
    for (const Case& c : cases) {
        World w = Road(1);
        // The stopped car is 45 - 4.4 = 40.6 ahead, about 1.35 s at a speed of 30. The extra cars
        // match that speed and sit 1 or 3 away in z, less than 4.4, so they stay alongside and
        // block their lane.
        w.traffic = {CarIn(1, 45.0f, 0.0f)};
        w.traffic.insert(w.traffic.end(), c.extra.begin(), c.extra.end());
        // hitSeconds is the time until the hit; a negative value means the plan meets none.
        EXPECT_GT(Rate(w, {.lane = 1}, 1).hitSeconds, 0.0f) << c.name << ": staying is a hit";
        const Plan plan = Choose(w, 1);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), plan.lane), c.allowed.end())
            << c.name << ": made for lane " << plan.lane;
        EXPECT_LT(Rate(w, plan, 1).hitSeconds, 0.0f) << c.name << ": the plan stays clear";
    }
}

TEST(AutopilotPlanner, KeepsItsLaneOnAnEmptyRoadUnlessTheModeValuesAnother) {
    World w = Road(2);
    EXPECT_EQ(Choose(w, 2).lane, 2);
    w.pickups = {{.box = {.x = 5.25f, .z = 40.0f, .halfX = 0.5f, .halfZ = 0.5f}, .value = 40.0f}};
    EXPECT_EQ(Choose(w, 2).lane, 3) << "a star one lane over";
    // Cleared so that the value of the oncoming side acts alone. Lanes 0 and 1 have negative
    // centres, so either of them passes.
    w.pickups.clear();
    w.wishes.oncomingSideValue = 15.0f;
    EXPECT_LE(w.laneCentersX[static_cast<size_t>(Choose(w, 2).lane)], 0.0f)
        << "a level timed on the oncoming side";
}

TEST(AutopilotPlanner, SpeedRuleBrakesOrFiresNitroByTheGapAhead) {
    struct Case {
        const char* name;
        float leadZ;  // the car ahead in the same lane; 0 for none
        float leadSpeed;
        Throttle throttle;
        bool nitroAllowed;
        bool brake;
        bool nitro;
    } const cases[] = {
        {"close behind a slower car", 12.0f, 20.0f, Throttle::Nitro, true, true, false},
        {"far behind it", 120.0f, 20.0f, Throttle::Drive, true, false, false},
        {"closing slowly", 9.0f, 25.0f, Throttle::Drive, true, true, false},
        {"open road", 0.0f, 0.0f, Throttle::Nitro, true, false, true},
        {"open road, nitro fails the level", 0.0f, 0.0f, Throttle::Nitro, false, false, false},
        {"open road, no nitro wanted", 0.0f, 0.0f, Throttle::Drive, true, false, false},
        {"a slow car within nitro's reach", 80.0f, 20.0f, Throttle::Nitro, true, false, false},
        {"brake first", 0.0f, 0.0f, Throttle::BrakeFirst, true, true, false},
    };
    for (const Case& c : cases) {
        CarState car = Road(1, 30.0f).car;
        std::vector<RoadBox> traffic;
        // A leadZ of 0 adds no car. At 12 the gap of 7.6 closes at 30 - 20 = 10 in 0.76 s, which
        // calls for the brake; at 80 it takes 7.56 s, too long to brake for but still enough to
        // hold back nitro.
        if (c.leadZ > 0.0f) traffic.push_back(CarIn(1, c.leadZ, c.leadSpeed));
        // Its centre is 3.5 to the side while the two half-widths add up to 1.9, so it must not
        // affect the pedals although it is near and slower.
        traffic.push_back(CarIn(2, 8.0f, 20.0f));  // a lane over: never in the way
        const Pedals p = SpeedRule(car, traffic, c.throttle, c.nitroAllowed, 0.0f);
        EXPECT_EQ(p.brake, c.brake) << c.name;
        EXPECT_EQ(p.nitro, c.nitro) << c.name;
    }
}

TEST(AutopilotPlanner, WithEveryLaneBlockedItPutsTheHitOffAsLongAsItCan) {
    World w = Road(1, 20.0f);
    // Each car is 30 - 4.4 = 25.6 ahead and 10 slower, so at a steady speed a hit comes after 2.56
    // s in whichever lane. The chosen plan may tie with the four plain lane plans below but not
    // hit sooner.
    for (int lane = 0; lane < 4; ++lane) w.traffic.push_back(CarIn(lane, 30.0f, 10.0f));
    const Plan plan = Choose(w, 1);
    const float hit = Rate(w, plan, 1).hitSeconds;
    ASSERT_GT(hit, 0.0f);
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_GE(hit, Rate(w, {.lane = lane}, 1).hitSeconds) << "lane " << lane;
    }
}

}  // namespace
