// Which pairs get which events, and who moves, for every mix of trigger flag
// and body kind on the two sides.
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

constexpr bool kTrigger = true;
constexpr bool kSolid = false;

// Both pushes are distances without a sign: the test subtracts aPush from a's start and adds bPush
// to b's, because a sits on the -x side.
struct PairCase {
    const char* name;
    bool aTrigger;
    Body aBody;
    bool bTrigger;
    Body bBody;
    const char* events;  // "trigger", "collision" or "none", the same on both sides
    double aPush;        // how far along -x a is moved out of b
    double bPush;        // how far along +x b is moved out of a
};

// Trigger rows expect events once either side has a body of either kind. Two solids need a dynamic
// body between them, so kinematic against static gets nothing. The 0.2 overlap goes wholly to the
// only dynamic side, or 0.1 to each when both are dynamic.
const PairCase kPairCases[] = {
    {"trigger vs dynamic solid", kTrigger, Body::None, kSolid, Body::Dynamic, "trigger", 0, 0},
    {"trigger vs kinematic solid", kTrigger, Body::None, kSolid, Body::Kinematic, "trigger", 0, 0},
    {"kinematic trigger vs static solid", kTrigger, Body::Kinematic, kSolid, Body::None, "trigger",
     0, 0},
    {"dynamic trigger vs static solid", kTrigger, Body::Dynamic, kSolid, Body::None, "trigger", 0,
     0},
    {"trigger vs solid, no body", kTrigger, Body::None, kSolid, Body::None, "none", 0, 0},
    {"dynamic vs static", kSolid, Body::Dynamic, kSolid, Body::None, "collision", 0.2, 0},
    {"dynamic vs kinematic", kSolid, Body::Dynamic, kSolid, Body::Kinematic, "collision", 0.2, 0},
    {"dynamic vs dynamic", kSolid, Body::Dynamic, kSolid, Body::Dynamic, "collision", 0.1, 0.1},
    {"kinematic vs static", kSolid, Body::Kinematic, kSolid, Body::None, "none", 0, 0},
    {"kinematic vs kinematic", kSolid, Body::Kinematic, kSolid, Body::Kinematic, "none", 0, 0},
    {"static vs static", kSolid, Body::None, kSolid, Body::None, "none", 0, 0},
    {"kinematic trigger vs trigger", kTrigger, Body::Kinematic, kTrigger, Body::None, "trigger", 0,
     0},
    {"two triggers, no body", kTrigger, Body::None, kTrigger, Body::None, "none", 0, 0},
};

// The trigger list is tied to the two steps the test runs and to both boxes recording: enter and
// the first stay share step 1, and step 2 adds one more stay per side. EventLog hears only the
// start of a collision, so that list has one entry each.
Log Expected(const std::string& events) {
    if (events == "trigger") {
        return {"a enter b", "b enter a", "a stay b", "b stay a", "a stay b", "b stay a"};
    }
    if (events == "collision") return {"a collision b", "b collision a"};
    return {};
}

TEST(PairRules, EventsAndPushForEachMixOfTriggerAndBody) {
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.name);
        PhysicsScene f;
        // Overlapping by 0.2 along x.
        GameObject& a =
            f.MakeBox("a", {.position = {0, 0, 0}, .trigger = c.aTrigger, .body = c.aBody});
        // Boxes are 1 m wide by default, so a ends at x = 0.5 and b begins at 0.3.
        GameObject& b =
            f.MakeBox("b", {.position = {0.8, 0, 0}, .trigger = c.bTrigger, .body = c.bBody});
        f.Record(a);
        f.Record(b);
        f.Steps(2);
        EXPECT_EQ(f.TakeLog(), Expected(c.events));
        // Two dynamic boxes end at -0.1 and 0.9, their centres 1.0 apart, which is just touching.
        EXPECT_NEAR(a.transform().position().x, -c.aPush, 1e-9);
        EXPECT_NEAR(b.transform().position().x, 0.8 + c.bPush, 1e-9);
    }
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverMeet) {
    GameObject& car = MakeBox("car", {.body = Body::Dynamic});
    // The bumper and the sensor have no Rigidbody of their own and belong to the car's through
    // their parent. Each overlaps its neighbour by half a metre, so only the shared body keeps the
    // log empty.
    GameObject& bumper = MakeBox("bumper", {.position = {0, 0, 0.5}}, &car);
    GameObject& sensor = MakeBox("sensor", {.position = {0, 0, 1}, .trigger = true}, &car);
    Record(car);
    Record(bumper);
    Record(sensor);
    Steps(2);
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(car.transform().position(), DVec3(0.0));
}

TEST_F(PhysicsTest, IgnoredLayerPairsGetNothingUntilRestored) {
    GameObject& car = MakeBox("car", {.body = Body::Kinematic});
    GameObject& zone = MakeBox("zone", {.position = {0, 0, 0.5}, .trigger = true});
    car.SetLayer(8);
    zone.SetLayer(9);
    Record(car);
    // Set as (9, 8) and read back as (8, 9): the order of the two layers must not matter.
    world->IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(world->GetIgnoreLayerCollision(8, 9));
    Steps(2);
    EXPECT_EQ(TakeLog(), Log{});

    world->IgnoreLayerCollision(8, 9, false);
    // The overlap was there all along, but it counts as new once the pair is allowed, so enter
    // comes before stay.
    Steps(1);
    EXPECT_EQ(TakeLog(), (Log{"car enter zone", "car stay zone"}));
    world->IgnoreLayerCollision(8, 9);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Log{"car exit zone"})) << "both still run, so the overlap ends with exit";
}

}  // namespace
}  // namespace physics_test
