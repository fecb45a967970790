#pragma once
// A headless engine with a PhysicsWorld, boxes built in one line, and a
// component that logs every contact event it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/test_engine.hpp"

namespace physics_test {

using namespace engine;

enum class Body { None, Kinematic, Dynamic };

struct BoxSetup {
    DVec3 position{0.0};
    Vec3 size{1.0f};
    bool trigger = false;
    Body body = Body::None;
    Vec3 eulerDegrees{0.0f};
};

// Logs "receiver event other" for each event, e.g. "car enter pickup".
struct EventLog : Component {
    explicit EventLog(std::vector<std::string>& out) : log(out) {}
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Add("collision", c.collider());
    }
    void Add(const char* what, Collider& other) {
        log.push_back(name() + " " + what + " " + other.name());
    }
    std::vector<std::string>& log;
    std::vector<Collision> collisions;
};

// Moves its object by a fixed offset in every FixedUpdate, before contacts.
struct StepMover : Component {
    explicit StepMover(DVec3 perStep) : offset(perStep) {}
    void FixedUpdate() override { transform().Translate(offset, Space::World); }
    DVec3 offset;
};

// Frames of one fixed step each, so frame n runs step n.
class PhysicsScene {
  public:
    PhysicsScene() : engine(0.02) { world = &engine->AddService(std::make_unique<PhysicsWorld>()); }

    GameObject& MakeBox(const std::string& name, const BoxSetup& setup,
                        GameObject* parent = nullptr) {
        GameObject& o = engine->CreateObject(name, parent);
        o.transform().SetPosition(setup.position);
        o.transform().SetEulerAngles(setup.eulerDegrees);
        if (setup.body != Body::None)
            o.AddComponent<Rigidbody>().isKinematic = setup.body == Body::Kinematic;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = setup.size;
        box.isTrigger = setup.trigger;
        return o;
    }
    EventLog& Record(GameObject& o) { return o.AddComponent<EventLog>(log); }
    void Steps(int count) { engine->RunFrames(count); }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    testing_support::TestEngine engine;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> log;
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

using Log = std::vector<std::string>;

}  // namespace physics_test
