// The whole frame in one record: services and component hooks across every
// phase, as Engine::RunFrame writes them. A change of order anywhere in the
// frame shows here as a changed line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/subsystem.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

using Log = std::vector<std::string>;
Log calls;

// A service that records each phase it is called in.
struct PhaseRecorder : Subsystem {
    explicit PhaseRecorder(std::string i) : id(std::move(i)) {}
    void BeginFrame() override {
        calls.push_back(id + ".BeginFrame");
        if (onBeginFrame) std::exchange(onBeginFrame, nullptr)();
    }
    void CoveredChanged(bool covered) override {
        calls.push_back(id + (covered ? ".Covered" : ".Uncovered"));
    }
    void FixedStep() override { calls.push_back(id + ".FixedStep"); }
    void Render() override { calls.push_back(id + ".Render"); }
    void AfterGUI() override { calls.push_back(id + ".AfterGUI"); }
    void Present() override { calls.push_back(id + ".Present"); }
    void EndFrame() override { calls.push_back(id + ".EndFrame"); }
    std::string id;
    std::function<void()> onBeginFrame;  // runs once, in the next BeginFrame
};

struct Hooks : Component {
    explicit Hooks(std::string i) : id(std::move(i)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override {
        Add("Update");
        if (onUpdate) std::exchange(onUpdate, nullptr)(*this);
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnGUI() override { Add("OnGUI"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override {
        Add("OnDestroy");
        if (alsoDestroy) Destroy(*alsoDestroy);
    }
    void OnTriggerEnter(Collider& other) override { Add("OnTriggerEnter " + other.name()); }
    void OnTriggerStay(Collider& other) override { Add("OnTriggerStay " + other.name()); }
    void Add(const std::string& what) { calls.push_back(id + "." + what); }

    Routine WaitOneFrame() {
        co_await NextFrame();
        Add("routine");
    }
    Routine WaitRealSecond() {
        co_await WaitRealSeconds(1.0f);
        Add("real second");
    }

    std::string id;
    std::function<void(Hooks&)> onUpdate;  // runs once, in the next Update
    GameObject* alsoDestroy = nullptr;
};

Hooks& Add(const std::string& id, Vec3 boxSize = Vec3{0.0f}, bool trigger = false) {
    GameObject& o = CreateObject(id);
    if (boxSize.x > 0.0f) {
        auto& box = o.AddComponent<BoxCollider>();
        box.size = boxSize;
        box.isTrigger = trigger;
        if (trigger) o.AddComponent<Rigidbody>().isKinematic = true;
    }
    return o.AddComponent<Hooks>(id);
}

// Frames of 0.04 s: two fixed steps each.
TEST(FrameOrder, EveryPhaseInOrderWithServicesInRegistrationOrder) {
    testing_support::TestEngine engine(0.04);
    engine->AddService(std::make_unique<PhaseRecorder>("first"));
    engine->AddService(std::make_unique<PhysicsWorld>());
    engine->AddService(std::make_unique<PhaseRecorder>("second"));
    Hooks* a = nullptr;
    Hooks* b = nullptr;
    engine->RegisterScene(0, [&] {
        a = &Add("a", {1, 1, 1});
        b = &Add("b");
        Add("zone", {2, 2, 2}, true);
        b->alsoDestroy = &Add("c").gameObject();
    });
    engine->RegisterScene(1, [] { Add("d"); });
    engine->LoadSceneNow(0);
    calls.clear();

    a->onUpdate = [&](Hooks& self) {
        self.StartRoutine(self.WaitOneFrame());
        self.Invoke([] { calls.push_back("a.invoked"); }, 0.0f);
        Add("spawned");  // a component created during Update
        Destroy(b->gameObject());
    };
    engine->RunFrame();
    EXPECT_EQ(
        calls,
        (Log{// 1. platform events
             "first.BeginFrame", "second.BeginFrame",
             // Start, before the first fixed step
             "a.Start", "b.Start", "zone.Start", "c.Start",
             // 2. two fixed steps: FixedUpdate, then contacts (a
             // trigger's first step is both enter and stay)
             "a.FixedUpdate", "b.FixedUpdate", "zone.FixedUpdate", "c.FixedUpdate",
             "first.FixedStep", "a.OnTriggerEnter zone", "zone.OnTriggerEnter a",
             "a.OnTriggerStay zone", "zone.OnTriggerStay a", "second.FixedStep", "a.FixedUpdate",
             "b.FixedUpdate", "zone.FixedUpdate", "c.FixedUpdate", "first.FixedStep",
             "a.OnTriggerStay zone", "zone.OnTriggerStay a", "second.FixedStep",
             // 3. Update: what it creates wakes at once; what it
             // destroys gets no further Update
             "a.Update", "spawned.Awake", "spawned.OnEnable", "zone.Update", "c.Update",
             // 4. nothing due yet: the routine and the delayed call
             // started this frame wait for the next
             // 5. LateUpdate
             "a.LateUpdate", "zone.LateUpdate", "c.LateUpdate",
             // 6. drawing: cameras and canvases, OnGUI, overlays, present
             "first.Render", "second.Render", "a.OnGUI", "zone.OnGUI", "c.OnGUI", "first.AfterGUI",
             "second.AfterGUI", "first.Present", "second.Present",
             // 7. deferred destruction, a destroy from OnDestroy
             // in the same pass, then the services
             "b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy", "first.EndFrame",
             "second.EndFrame"}));

    calls.clear();
    a->onUpdate = [](Hooks&) { SceneManager::LoadScene(1); };
    engine->RunFrame();
    EXPECT_EQ(
        calls,
        (Log{"first.BeginFrame", "second.BeginFrame",
             // created last frame: Start before its first fixed step
             "spawned.Start", "a.FixedUpdate", "zone.FixedUpdate", "spawned.FixedUpdate",
             "first.FixedStep", "a.OnTriggerStay zone", "zone.OnTriggerStay a", "second.FixedStep",
             "a.FixedUpdate", "zone.FixedUpdate", "spawned.FixedUpdate", "first.FixedStep",
             "a.OnTriggerStay zone", "zone.OnTriggerStay a", "second.FixedStep", "a.Update",
             "zone.Update", "spawned.Update",
             // 4. routines, then delayed calls
             "a.routine", "a.invoked", "a.LateUpdate", "zone.LateUpdate", "spawned.LateUpdate",
             "first.Render", "second.Render", "a.OnGUI", "zone.OnGUI", "spawned.OnGUI",
             "first.AfterGUI", "second.AfterGUI", "first.Present", "second.Present",
             // 7. the scene load: the old scene goes, the new one is built
             "a.OnDisable", "a.OnDestroy", "zone.OnDisable", "zone.OnDestroy", "spawned.OnDisable",
             "spawned.OnDestroy", "d.Awake", "d.OnEnable", "first.EndFrame", "second.EndFrame"}));
}

// Covered by another screen, a frame keeps its platform events, drawing and end
// but runs nothing of the game and passes no game time, real-time waits
// included; the frame that uncovers it is still held.
TEST(FrameOrder, ACoveredFrameRunsNoGameAndPassesNoGameTime) {
    testing_support::TestEngine engine(0.25);
    auto& services = engine->AddService(std::make_unique<PhaseRecorder>("s"));
    Hooks* a = nullptr;
    engine->RegisterScene(0, [&] { a = &Add("a"); });
    engine->LoadSceneNow(0);
    engine->RunFrame();
    a->StartRoutine(a->WaitRealSecond());  // due one real second of play from now
    const auto withoutFixedSteps = [] {
        Log kept;
        for (const std::string& call : calls) {
            if (call != "a.FixedUpdate" && call != "s.FixedStep") kept.push_back(call);
        }
        return kept;
    };
    calls.clear();

    a->onUpdate = [](Hooks&) { Engine::Current().SetCovered(true); };
    engine->RunFrame();  // covered from its Update on: the rest of the frame runs
    EXPECT_EQ(withoutFixedSteps(),
              (Log{"s.BeginFrame", "a.Update", "s.Covered", "a.LateUpdate", "s.Render", "a.OnGUI",
                   "s.AfterGUI", "s.Present", "s.EndFrame"}));
    const double gameTime = engine->time().time;

    calls.clear();
    for (int frame = 0; frame < 4; ++frame) engine->RunFrame();  // a real second covered
    services.onBeginFrame = [] { Engine::Current().SetCovered(false); };
    engine->RunFrame();
    Log expected;
    for (int frame = 0; frame < 4; ++frame) {
        expected.insert(expected.end(), {"s.BeginFrame", "s.Render", "a.OnGUI", "s.AfterGUI",
                                         "s.Present", "s.EndFrame"});
    }
    expected.insert(expected.end(), {"s.BeginFrame", "s.Uncovered", "s.Render", "a.OnGUI",
                                     "s.AfterGUI", "s.Present", "s.EndFrame"});
    EXPECT_EQ(calls, expected) << "the frame uncovered in its platform events is still held";
    EXPECT_DOUBLE_EQ(engine->time().time, gameTime);

    calls.clear();
    engine->RunFrame();
    EXPECT_GT(engine->time().time, gameTime);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.real second"), 0)
        << "half a real second of play since the wait began";
    engine->RunFrames(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.real second"), 1);
}

}  // namespace
