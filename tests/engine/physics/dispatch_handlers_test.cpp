// Event handlers that switch things off or change flags in the middle of a
// step's dispatch: no crash, no event for a collider that stopped, the rest of
// the step unchanged, and flag switches seen at the next step.
#include <functional>

#include "physics_fixture.hpp"

namespace physics_test {
namespace {

// Runs an action from inside an event handler.
struct Reaction : Component {
    std::function<void()> onTriggerEnter;
    std::function<void()> onCollisionEnter;
    void OnTriggerEnter(Collider&) override {
        // An action left unset is skipped, as calling an empty std::function throws. Each test
        // sets only the event it needs.
        if (onTriggerEnter) onTriggerEnter();
    }
    void OnCollisionEnter(const Collision&) override {
        if (onCollisionEnter) onCollisionEnter();
    }
};

struct MidDispatch {
    const char* name;
    // A plain function pointer, so the table's lambdas can't capture and get their objects as
    // arguments.
    void (*act)(GameObject& car, GameObject& middle);
    Log firstStep;
    Log secondStep;
};

// The log when the car goes away in t2's enter handler: the pair's enter events are there, but its
// stay events and everything for t3 are dropped.
const Log kFirstTwo = {"car enter t1", "t1 enter car", "car stay t1",
                       "t1 stay car",  "car enter t2", "t2 enter car"};

// When t2 goes away instead, only its own stay events are missing; t3 still gets its enter and
// stay in the same step, and the second step has stays for t1 and t3 alone.
const MidDispatch kMidDispatch[] = {
    {"the trigger deactivates itself",
     [](GameObject&, GameObject& t2) { t2.SetActive(false); },
     {"car enter t1", "t1 enter car", "car stay t1", "t1 stay car", "car enter t2", "t2 enter car",
      "car enter t3", "t3 enter car", "car stay t3", "t3 stay car"},
     {"car stay t1", "t1 stay car", "car stay t3", "t3 stay car"}},
    {"the trigger deactivates the car",
     [](GameObject& car, GameObject&) { car.SetActive(false); },
     kFirstTwo,
     {}},
    {"the trigger destroys the car",
     [](GameObject& car, GameObject&) { Destroy(car); },
     kFirstTwo,
     {}},
    {"the trigger destroys itself",
     [](GameObject&, GameObject& t2) { Destroy(t2); },
     {"car enter t1", "t1 enter car", "car stay t1", "t1 stay car", "car enter t2", "t2 enter car",
      "car enter t3", "t3 enter car", "car stay t3", "t3 stay car"},
     {"car stay t1", "t1 stay car", "car stay t3", "t3 stay car"}},
};

TEST(DispatchHandlers, SwitchingObjectsOffMidStepKeepsTheRestConsistent) {
    for (const MidDispatch& m : kMidDispatch) {
        SCOPED_TRACE(m.name);
        PhysicsScene s;
        GameObject& car = s.MakeBox("car", {.body = Body::Kinematic});
        // The plain reference car can't tell whether its object still exists, so the code after
        // the steps asks this one first.
        const Ref<GameObject> survivor(&car);  // null once a destroyed car is freed
        s.Record(car);
        GameObject* triggers[3];
        for (int i = 0; i < 3; ++i) {
            // The three triggers share one place and the car overlaps them all in the first step.
            // The expected logs rely on t1, t2, t3 being handled in that order, which puts the
            // action in the middle.
            triggers[i] =
                &s.MakeBox("t" + std::to_string(i + 1), {.size = {3, 3, 3}, .trigger = true});
            s.Record(*triggers[i]);
        }
        GameObject& t2 = *triggers[1];
        t2.AddComponent<Reaction>().onTriggerEnter = [&] { m.act(car, t2); };
        s.Steps(1);
        EXPECT_EQ(s.TakeLog(), m.firstStep);
        s.Steps(1);
        EXPECT_EQ(s.TakeLog(), m.secondStep);
        // Move the car away: nothing that stopped gets an exit.
        if (survivor && survivor->activeInHierarchy()) car.transform().SetPosition({0, 0, 50});
        s.Steps(1);
        // Exits from t1 and t3 are fine when the car leaves; only t2, which stopped or lost its
        // car, must stay silent.
        for (const std::string& e : s.TakeLog()) EXPECT_EQ(e.find("t2"), std::string::npos) << e;
    }
}

TEST_F(PhysicsTest, BodyHitDisablingItsColliderLetsTheCarDriveThrough) {
    GameObject& car = MakeBox("car", {.body = Body::Dynamic});
    car.AddComponent<StepMover>(DVec3(0, 0, 0.3));
    GameObject& traffic = MakeBox("traffic", {.position = {0, 0, 2}, .body = Body::Kinematic});
    Record(car);
    Record(traffic);
    auto* body = traffic.GetComponent<BoxCollider>();
    // Runs during the step's events, before the push, so switching the collider off already
    // cancels the push of this step.
    traffic.AddComponent<Reaction>().onCollisionEnter = [body] { body->SetEnabled(false); };
    // At 0.3 a step the car first overlaps the traffic in step 4, at z = 1.2, and is left there.
    Steps(4);
    EXPECT_EQ(TakeLog(), (Log{"car collision traffic", "traffic collision car"}));
    EXPECT_NEAR(car.transform().position().z, 1.2, 1e-9) << "a disabled collider pushes nothing";
    // Six more steps add 1.8, which takes the car to 3.0 and through the traffic with no further
    // events.
    Steps(6);
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_NEAR(car.transform().position().z, 3.0, 1e-9);
}

struct Switch {
    const char* name;
    void (*flip)(GameObject& car);
    Log afterwards;  // steps 5 and 6
};

// A car turned into a trigger starts over with the wall: enter and stay in step 5, then stay alone
// in step 6. A kinematic car gets no events from the wall.
const Switch kSwitches[] = {
    {"collider made a trigger",
     [](GameObject& car) { car.GetComponent<BoxCollider>()->isTrigger = true; },
     {"car enter wall", "wall enter car", "car stay wall", "wall stay car", "car stay wall",
      "wall stay car"}},
    {"body made kinematic",
     [](GameObject& car) { car.GetComponent<Rigidbody>()->isKinematic = true; },
     {}},
};

TEST(DispatchHandlers, FlagSwitchedInAHandlerTakesEffectAtTheNextStep) {
    for (const Switch& sw : kSwitches) {
        SCOPED_TRACE(sw.name);
        PhysicsScene s;
        GameObject& car = s.MakeBox("car", {.body = Body::Dynamic});
        car.AddComponent<StepMover>(DVec3(0, 0, 0.3));
        GameObject& wall = s.MakeBox("wall", {.position = {0, 0, 2}});
        s.Record(car);
        s.Record(wall);
        // The handler sits on the wall but flips the car, so the change comes while the pair's own
        // events are being sent.
        wall.AddComponent<Reaction>().onCollisionEnter = [&] { sw.flip(car); };
        // Step 4 reaches z = 1.2, 0.2 into the wall.
        s.Steps(4);
        EXPECT_EQ(s.TakeLog(), (Log{"car collision wall", "wall collision car"}));
        // Unlike a collider switched off, a changed flag waits for the next step, so the car is
        // still pushed back from 1.2 to 1.0.
        EXPECT_NEAR(car.transform().position().z, 1.0, 1e-9) << "still solid for this step's push";
        s.Steps(2);
        EXPECT_EQ(s.TakeLog(), sw.afterwards);
        // Two free steps of 0.3 from 1.0; a push would have held the car at 1.0.
        EXPECT_NEAR(car.transform().position().z, 1.6, 1e-9) << "no longer pushed";
    }
}

}  // namespace
}  // namespace physics_test
