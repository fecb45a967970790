// Enter, stay and exit over time; silent ends; delivery to the body's object.
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

struct Passage {
    const char* name;
    double metresPerStep;
    float zoneLength;
    Log expected;  // "step: event"
};

// A 1 m box starting at z = 0 crosses a zone centred at z = 10.
const Passage kPassages[] = {
    {"slow: overlaps on steps 9 to 11",
     1.0,
     2.0f,
     {"9: car enter zone", "9: car stay zone", "10: car stay zone", "11: car stay zone",
      "12: car exit zone"}},
    // Caught from behind, the overlap's normal points back: a contact point
    // kept from the step before would only read deeper as the car drives on.
    {"fast: overlaps on step 2 only",
     4.8,
     1.0f,
     {"2: car enter zone", "2: car stay zone", "3: car exit zone"}},
};

TEST(TriggerEvents, EnterStayOnEveryStepOfTheOverlapThenExitOnce) {
    for (const Passage& p : kPassages) {
        SCOPED_TRACE(p.name);
        PhysicsScene s;
        GameObject& car = s.MakeBox("car", {.body = Body::Kinematic});
        car.AddComponent<StepMover>(DVec3(0, 0, p.metresPerStep));
        s.MakeBox("zone", {.position = {0, 0, 10}, .size = {4, 4, p.zoneLength}, .trigger = true});
        s.Record(car);
        Log timed;
        for (int step = 1; step <= 20; ++step) {
            s.Steps(1);
            for (const std::string& e : s.TakeLog())
                timed.push_back(std::to_string(step) + ": " + e);
        }
        EXPECT_EQ(timed, p.expected);
    }
}

struct SlowPass {
    const char* name;
    DVec3 start;
    DVec3 perStep;
    int enterStep;  // first step of the overlap
    int exitStep;   // first step without it
};

// A 1 m box against a 2 x 1 x 1 pad at the origin, never exactly touching.
const SlowPass kSlowPasses[] = {
    {"sliding off sideways", {1.4025, 0.9, 0}, {0.005, 0, 0}, 1, 20},
    // Caught from behind, the contact normal points back: a point kept from an
    // earlier step only reads deeper as the box drives on through.
    {"driving through", {0, 0.9, -1.999}, {0, 0, 0.03}, 34, 100},
};

TEST(TriggerEvents, SlowOverlapStartsAndEndsOnTheExactSteps) {
    for (const SlowPass& p : kSlowPasses) {
        SCOPED_TRACE(p.name);
        PhysicsScene s;
        GameObject& car = s.MakeBox("car", {.position = p.start, .body = Body::Kinematic});
        car.AddComponent<StepMover>(p.perStep);
        s.MakeBox("pad", {.size = {2, 1, 1}, .trigger = true});
        s.Record(car);
        int enterStep = 0;
        int exitStep = 0;
        for (int step = 1; step <= 120; ++step) {
            s.Steps(1);
            for (const std::string& e : s.TakeLog()) {
                if (e == "car enter pad") enterStep = step;
                if (e == "car exit pad") exitStep = step;
            }
        }
        EXPECT_EQ(enterStep, p.enterStep);
        EXPECT_EQ(exitStep, p.exitStep);
    }
}

struct Ending {
    const char* name;
    void (*end)(GameObject& car);
    void (*restart)(GameObject& car);  // null when the car cannot come back
};

const Ending kEndings[] = {
    {"collider disabled",
     [](GameObject& car) { car.GetComponent<BoxCollider>()->SetEnabled(false); },
     [](GameObject& car) { car.GetComponent<BoxCollider>()->SetEnabled(true); }},
    {"object deactivated", [](GameObject& car) { car.SetActive(false); },
     [](GameObject& car) { car.SetActive(true); }},
    {"object destroyed", [](GameObject& car) { Destroy(car); }, nullptr},
};

TEST(TriggerEvents, StoppingAColliderEndsItsOverlapsWithoutExit) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        PhysicsScene s;
        GameObject& car = s.MakeBox("car", {.body = Body::Kinematic});
        GameObject& zone = s.MakeBox("zone", {.size = {4, 4, 4}, .trigger = true});
        s.Record(zone);
        s.Steps(1);
        s.TakeLog();
        e.end(car);
        s.Steps(2);
        EXPECT_EQ(s.TakeLog(), Log{});
        if (!e.restart) continue;
        e.restart(car);
        s.Steps(1);
        EXPECT_EQ(s.TakeLog(), (Log{"zone enter car", "zone stay car"}));
    }
}

TEST_F(PhysicsTest, PooledColliderCycledEveryFrameEntersAfreshEachTime) {
    GameObject& coin = MakeBox("coin", {.trigger = true});
    GameObject& car = MakeBox("car", {.body = Body::Kinematic});
    Record(car);
    for (int frame = 0; frame < 3; ++frame) {
        Steps(1);
        coin.SetActive(false);
        coin.SetActive(true);
    }
    EXPECT_EQ(TakeLog(), (Log{"car enter coin", "car stay coin", "car enter coin", "car stay coin",
                              "car enter coin", "car stay coin"}));
    EXPECT_EQ(world->colliderCount(), 2u);
}

TEST_F(PhysicsTest, EventsReachTheBodysObjectWhenTheColliderSitsOnAChild) {
    GameObject& car = engine->CreateObject("car");
    car.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& shell = MakeBox("shell", {}, &car);
    GameObject& zone = MakeBox("zone", {.size = {3, 3, 3}, .trigger = true});
    Record(car);
    Record(shell);
    Record(zone);
    // A collider with no body anywhere above it gets nothing from a trigger.
    GameObject& loose = MakeBox("loose", {.position = {0, 0, 1}});
    Record(loose);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Log{"shell enter zone", "car enter zone", "zone enter shell",
                              "shell stay zone", "car stay zone", "zone stay shell"}));
}

// More pairs at once than the collision pools hold (they are sized for a
// highway, not a heap): every pair still meets.
TEST(TriggerEvents, ACrowdBeyondThePoolsStillMeetsInEveryPair) {
    PhysicsScene s;
    constexpr int kBoxes = 30;  // 435 pairs
    for (int i = 0; i < kBoxes; ++i) {
        s.Record(
            s.MakeBox("box" + std::to_string(i),
                      {.position = {0.01 * i, 0, 0}, .trigger = true, .body = Body::Kinematic}));
    }
    s.Steps(1);
    int enters = 0;
    for (const std::string& e : s.TakeLog()) enters += e.find(" enter ") != std::string::npos;
    EXPECT_EQ(enters, kBoxes * (kBoxes - 1));  // each pair tells both boxes
}

TEST(TriggerEvents, CollidersDoNothingWithoutAPhysicsWorld) {
    testing_support::TestEngine bare(0.02);
    Log log;
    GameObject& car = bare->CreateObject("car");
    car.AddComponent<Rigidbody>();
    car.AddComponent<BoxCollider>().isTrigger = true;
    car.AddComponent<EventLog>(log);
    bare->CreateObject("wall").AddComponent<BoxCollider>();
    bare->RunFrames(3);
    car.SetActive(false);
    bare->RunFrames(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace physics_test
