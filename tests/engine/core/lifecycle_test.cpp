// The hook order contract: recorded calls compared with the expected list.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// Components append a line to this shared list from their hooks, and each test compares the list,
// or the state of the objects, with what the engine promises. A test usually creates objects,
// clears the calls made by creation, runs frames and then checks. Awake and OnEnable come with
// creation or activation, Start waits for a frame, and OnDisable and OnDestroy after a Destroy
// come at the end of the frame.
std::vector<std::string> calls;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Has only Update, so it adds a single line per frame and leaves the other phases of a recorded
// list to its neighbours.
struct Early : Component {
    static constexpr int kExecutionOrder = -10;
    void Update() override { calls.push_back("early.Update"); }
};

struct OnlyAwake : Component {
    void Awake() override { calls.push_back("plain.Awake"); }
};

class Lifecycle : public ::testing::Test {
  protected:
    // The list is global and outlives each test, so it is emptied before every one.
    void SetUp() override { calls.clear(); }
    testing_support::TestEngine engine;
};

TEST_F(Lifecycle, BuilderThenFramesRunHooksInOrder) {
    engine->RegisterScene(0, [] {
        CreateObject("a").AddComponent<Recorder>("a");
        GameObject& b = CreateObject("b");
        b.AddComponent<Recorder>("b1");
        b.AddComponent<Recorder>("b2");
        EXPECT_TRUE(calls.empty()) << "no hook runs inside a builder";
    });
    engine->LoadSceneNow(0);
    // A builder's objects wake as a group: every Awake runs before the first OnEnable, so OnEnable
    // may rely on the other objects being awake. A component added to a live object gets both
    // hooks back to back instead.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b1.Awake", "b2.Awake", "a.OnEnable",
                                               "b1.OnEnable", "b2.OnEnable"}));
    calls.clear();
    engine->RunFrames(2);
    // Start appears once although two frames ran, and all three Starts come before the first
    // Update.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "a.Start", "b1.Start", "b2.Start", "a.Update", "b1.Update", "b2.Update",
                         "a.LateUpdate", "b1.LateUpdate", "b2.LateUpdate", "a.Update", "b1.Update",
                         "b2.Update", "a.LateUpdate", "b1.LateUpdate", "b2.LateUpdate"}));
}

TEST_F(Lifecycle, ExecutionOrderRunsLowerFirstWhateverTheCreationOrder) {
    CreateObject("late").AddComponent<Recorder>("late");
    CreateObject("early").AddComponent<Early>();
    calls.clear();
    engine->RunFrame();
    // The order value of -10 puts early.Update ahead although its object was created second. Early
    // has no Start or LateUpdate, so nothing of it shows in those phases.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "early.Update", "late.Update",
                                               "late.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenAndReactivatingEnablesAgain) {
    GameObject& parent = CreateObject("parent");
    GameObject& child = CreateObject("child", &parent);
    child.AddComponent<Recorder>("c");
    // This frame gets Start out of the way, so the lists below show that reactivation repeats
    // neither Awake nor Start.
    engine->RunFrame();
    calls.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent; only the combined state changes. That is
    // how the child comes back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    engine->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));

    calls.clear();
    parent.SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectIsAwakenedOnFirstActivation) {
    GameObject* holder = nullptr;
    engine->RegisterScene(0, [&] {
        holder = &CreateObject("sleeper");
        holder->AddComponent<Recorder>("s");
        // Switched off before the builder returns, so the object is already inactive when the
        // scene's hooks would run, and even Awake is held back.
        holder->SetActive(false);
    });
    engine->LoadSceneNow(0);
    engine->RunFrame();
    EXPECT_TRUE(calls.empty());
    holder->SetActive(true);
    // Both hooks run inside SetActive, with no frame in between. Start is absent because no frame
    // follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(Lifecycle, ComponentAddedToLiveObjectAwakensAtOnceAndHookLessClassesJoinNoPhase) {
    GameObject& o = CreateObject("live");
    o.AddComponent<OnlyAwake>();
    o.AddComponent<Recorder>("r");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain.Awake", "r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdateButKeepsAwake) {
    GameObject& o = CreateObject("o");
    auto& r = o.AddComponent<Recorder>("r");
    r.SetEnabled(false);
    engine->RunFrame();
    // Start is missing: a component disabled before its first frame gets it only after being
    // enabled, as the second list shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    calls.clear();
    r.SetEnabled(true);
    engine->RunFrame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyStopsHooksAtOnceAndFreesAtEndOfFrame) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        // The raw pointer is good only while the victim exists, so the test runs a single frame.
        void Update() override { Destroy(*victim); }
    };
    GameObject& victim = CreateObject("victim");
    victim.AddComponent<Recorder>("v");
    auto& killer = CreateObject("killer").AddComponent<Killer>();
    killer.victim = &victim;
    CreateObject("after").AddComponent<Recorder>("after");
    calls.clear();
    const Ref<GameObject> ref(&victim);

    // Killer runs after victim's Update this frame (creation order), so victim
    // updated once; its hooks stop and it goes at the end of the frame.
    engine->RunFrame();
    // The victim had its Update before the killer ran, but gets no LateUpdate. OnDisable and
    // OnDestroy come last, after the other object's LateUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"v.Start", "after.Start", "v.Update", "after.Update",
                                               "after.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    // The Ref turns false once its object is gone, where the plain reference above can no longer
    // be used.
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine->Find("victim"), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObjectRunning) {
    GameObject& o = CreateObject("o");
    auto& gone = o.AddComponent<Recorder>("gone");
    o.AddComponent<Early>();
    engine->RunFrame();
    calls.clear();
    Destroy(gone);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr) << "look-ups skip it at once";
    engine->RunFrames(2);
    // The first early.Update belongs to the frame in which the component is removed, the second to
    // the frame after. The destroyed Recorder gets no Update in either.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "gone.OnDisable", "gone.OnDestroy",
                                               "early.Update"}));
    EXPECT_EQ(o.components().size(), 1u);
}

TEST_F(Lifecycle, DestroyedChildIsUnhookedFromSurvivingParent) {
    GameObject& parent = CreateObject("parent");
    GameObject& child = CreateObject("child", &parent);
    Destroy(child);
    EXPECT_EQ(engine->Find("child"), nullptr) << "look-ups skip it at once";
    engine->RunFrame();
    // Look-ups skip the child straight away, but the parent's child count is checked only after
    // the frame that removes it.
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(Lifecycle, HooksMayChangeActivityWhileActivityChanges) {
    // OnEnable hiding another object (as a dissolve hides the real body) nests
    // one activity change inside another.
    struct Hider : Component {
        std::vector<GameObject*> others;
        void OnEnable() override {
            for (GameObject* o : others) o->SetActive(false);
        }
    };
    std::vector<GameObject*> others;
    for (int i = 0; i < 8; ++i) others.push_back(&CreateObject("other"));
    GameObject& holder = CreateObject("holder");
    // The holder must be inactive while it is put together. On a live object OnEnable would run
    // inside AddComponent, before the list of others is assigned, and would hide nothing.
    holder.SetActive(false);
    GameObject& child = CreateObject("child", &holder);
    child.AddComponent<Recorder>("c");
    holder.AddComponent<Hider>().others = others;
    holder.SetActive(true);
    for (GameObject* o : others) EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(Lifecycle, FindWithTagSkipsInactiveAndDestroyed) {
    GameObject& a = CreateObject("a");
    a.SetTag("Player");
    GameObject& b = CreateObject("b");
    b.SetTag("Player");
    a.SetActive(false);
    // Object a was tagged first but is inactive, so the search moves on to b.
    EXPECT_EQ(FindWithTag("Player"), &b);
    Destroy(b);
    // No frame has run since Destroy: the tag search skips b before it is actually removed.
    EXPECT_EQ(FindWithTag("Player"), nullptr);
}

TEST_F(Lifecycle, PrefabInstantiateBuildsFreshCopiesAtTheGivenPose) {
    const Prefab prefab{.name = "crate",
                        .build = []() -> GameObject& {
                            GameObject& o = CreateObject("crate");
                            o.AddComponent<Recorder>("crate");
                            CreateObject("lid", &o);
                            return o;
                        },
                        .position = {0, 1, 0}};
    GameObject& first = Instantiate(prefab);
    // The given pose replaces the prefab's own position rather than adding to it: y ends at 0, not
    // 1.
    GameObject& second = Instantiate(prefab, {5, 0, 100}, EulerToQuat({0, 90, 0}));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.transform().position(), DVec3(0, 1, 0));
    EXPECT_EQ(second.transform().position(), DVec3(5, 0, 100));
    EXPECT_NE(second.transform().Find("lid"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"crate.Awake", "crate.OnEnable", "crate.Awake",
                                               "crate.OnEnable"}));
}

}  // namespace
