// Contact points and the push that keeps a dynamic body out of solid colliders.
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

// Keeps the first collision its object gets, with both boxes as they were then.
struct ContactProbe : Component {
    void OnCollisionEnter(const Collision& c) override {
        // Every call is counted but only the first is recorded, so a test can also tell whether a
        // lasting contact was reported again.
        if (hits++ > 0) return;
        // Taken inside the handler because the push comes later in the step; afterwards the car's
        // box would no longer match the contact points.
        own = GetComponent<BoxCollider>()->worldBox();
        other = c.collider().worldBox();
        points.assign(c.contacts().begin(), c.contacts().end());
    }
    int hits = 0;
    OrientedBox own;
    OrientedBox other;
    std::vector<ContactPoint> points;
};

struct Overlap {
    const char* name;
    BoxSetup car;
    BoxSetup block;
    // Limits both how far a point may lie outside a box and how far the car may drift in the
    // second step. It is larger for the far row, where doubles are coarser.
    double tolerance;
};

// In the first row the car spans -0.1 to 1.9 on x and the block 1.5 to 2.5, an overlap of 0.4. On
// y and z the overlap is 0.7, so x is the shortest way out.
const Overlap kOverlaps[] = {
    {"corner of two axis-aligned boxes",
     {.position = {0.9, 0.3, 1.8}, .size = {2, 1, 4}},
     {.position = {2, 0, 3.6}, .size = {1, 1, 1}},
     1e-9},
    {"tilted car on a flat block",
     {.position = {0.2, 0.9, 0}, .size = {2, 1, 4}, .eulerDegrees = {10, 30, 0}},
     {.position = {0, 0, 0}, .size = {6, 1, 6}},
     1e-9},
    {"edge against a turned post",
     {.position = {1.3, 0, 0}, .size = {1, 1, 1}, .eulerDegrees = {0, 45, 0}},
     {.position = {0, 0, 0}, .size = {2, 3, 0.5}, .eulerDegrees = {0, 0, 20}},
     1e-9},
    {"a thousand kilometres down the road",
     {.position = {0.3, 0.2, 1.0e6 + 2.1}, .size = {2, 1.4f, 4.5f}, .eulerDegrees = {0, 8, 0}},
     {.position = {0, 0, 1.0e6}, .size = {2, 1.4f, 4.5f}},
     1e-6},
};

TEST(ContactResponse, ContactPointsLieInBothBoxesAndOnePushSeparatesThem) {
    for (const Overlap& o : kOverlaps) {
        SCOPED_TRACE(o.name);
        PhysicsScene s;
        BoxSetup carSpec = o.car;
        // The table gives only poses; the car is made the dynamic one here, so it is the box that
        // gets pushed.
        carSpec.body = Body::Dynamic;
        GameObject& car = s.MakeBox("car", carSpec);
        s.MakeBox("block", o.block);
        auto& probe = car.AddComponent<ContactProbe>();
        s.Steps(1);
        ASSERT_EQ(probe.hits, 1);
        // points[0] is read further down, so an empty list has to end the test here.
        ASSERT_FALSE(probe.points.empty());
        for (const ContactPoint& p : probe.points) {
            EXPECT_TRUE(probe.own.Contains(p.point, o.tolerance));
            EXPECT_TRUE(probe.other.Contains(p.point, o.tolerance));
            EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-5f);
            // Separation is negative for overlap and 0 for boxes that just touch.
            EXPECT_LE(p.separation, 0.0);
        }
        // The normal points from the block towards the car, and the car moved along it.
        const DVec3 moved = car.transform().position() - o.car.position;
        EXPECT_GT(glm::dot(moved, DVec3(probe.points[0].normal)), 0.0);
        const DVec3 afterPush = car.transform().position();
        // If the first push had left any overlap, this step would push again and the car would
        // move.
        s.Steps(1);
        EXPECT_LT(glm::length(car.transform().position() - afterPush), o.tolerance)
            << "one push takes the car out of the block";
        EXPECT_EQ(probe.hits, 1) << "a lasting contact reports once";
    }
}

// Reports the car's right face after every fixed step, once the push is done.
struct AfterStep : Subsystem {
    explicit AfterStep(std::function<void()> f) : check(std::move(f)) {}
    void FixedStep() override { check(); }
    std::function<void()> check;
};

// Steers its object sideways and forwards by its transform, as the game drives the player.
struct Driver : Component {
    void Update() override {
        const double dt = Time::deltaTime();
        // Moves once per frame, not per fixed step: 10 / 60, about 0.167 sideways each time, so
        // the car can enter the rail between steps.
        transform().Translate(DVec3(10.0 * dt, 0.0, 30.0 * dt), Space::World);
    }
};

TEST(ContactResponse, CarSteeredIntoARailAt60FramesPerSecondStaysOnItsSide) {
    testing_support::TestEngine e;  // 1/60 s frames: one or no fixed step per frame
    e->AddService(std::make_unique<PhysicsWorld>());
    GameObject& car = e->CreateObject("car");
    car.transform().SetPosition({0, 0.7, 1.0e6});
    car.AddComponent<Rigidbody>();
    car.AddComponent<BoxCollider>().size = {2, 1.4f, 4.5f};
    car.AddComponent<Driver>();
    Log log;
    car.AddComponent<EventLog>(log);
    GameObject& rail = e->CreateObject("rail");
    // The rail reaches from 500 behind the car's start to 1500 ahead, and the car covers only 90
    // in three seconds, so it never runs off the end.
    rail.transform().SetPosition({2.15, 0.4, 1.0e6 + 500});
    rail.AddComponent<BoxCollider>().size = {0.3f, 0.8f, 2000};
    // The rail's centre at 2.15 less half its width of 0.3.
    const double railFace = 2.0;

    int steps = 0;
    double worst = -1e9;
    e->AddService(std::make_unique<AfterStep>([&] {
        ++steps;
        // The car is 2 wide, so its right face is 1.0 from its centre. A value above 0 is how far
        // it is still inside the rail.
        worst = std::max(worst, car.transform().position().x + 1.0 - railFace);
    }));
    e->RunFrames(180);
    // 180 frames at 1/60 s are 3 s, or 150 steps of 0.02 s.
    EXPECT_EQ(steps, 150);
    EXPECT_LE(worst, 1e-9) << "the car's right face never stays past the rail after a step";
    // Read after a frame, not after a step, so the car may have moved since the last push; the
    // tolerance is two frames of sideways movement.
    EXPECT_NEAR(car.transform().position().x + 1.0, railFace, 10.0 / 60.0 * 2 + 1e-9);
    EXPECT_EQ(log, (Log{"car collision rail"})) << "pressing on the rail is one contact";
}

struct Placement {
    const char* name;
    Vec3 parentScale;
    Vec3 eulerDegrees;
    Vec3 center;
    DVec3 expectedCenter;
    DVec3 expectedSize;
};

// Under the scaled parent the child's x of 10 becomes 20, the box centre's z of 1 becomes 3 and
// the size becomes 2 * 2, 1 and 4 * 3. Turned an eighth, the box's 2 by 1 face needs (2 + 1) * cos
// 45, or 1.5 * sqrt(2), on both x and y.
const Placement kPlacements[] = {
    {"plain", {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {10, 0, 1}, {2, 1, 4}},
    {"turned a quarter about y", {1, 1, 1}, {0, 90, 0}, {0, 0, 1}, {11, 0, 0}, {4, 1, 2}},
    {"under a scaled parent", {2, 1, 3}, {0, 0, 0}, {0, 0, 1}, {20, 0, 3}, {4, 1, 12}},
    {"turned an eighth about z",
     {1, 1, 1},
     {0, 0, 45},
     {0, 0, 0},
     {10, 0, 0},
     {1.5 * std::sqrt(2.0), 1.5 * std::sqrt(2.0), 4}},
};

TEST(ContactResponse, BoundsFollowTransformRotationAndScale) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        testing_support::TestEngine e;
        GameObject& parent = e->CreateObject("parent");
        parent.transform().SetLocalScale(p.parentScale);
        GameObject& child = e->CreateObject("child", &parent);
        child.transform().SetLocalPosition({10, 0, 0});
        child.transform().SetLocalEulerAngles(p.eulerDegrees);
        auto& box = child.AddComponent<BoxCollider>();
        box.size = {2, 1, 4};
        box.center = p.center;
        // No step has run, so the bounds must come from the transform as it is now.
        const WorldBounds b = box.bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.center[i], p.expectedCenter[i], 1e-5);
            EXPECT_NEAR(b.size[i], p.expectedSize[i], 1e-5);
        }
    }
}

}  // namespace
}  // namespace physics_test
