// Scene loading by build index, persistence, and singletons across loads.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/singleton.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// Registers two small scenes, loads them by index and checks what survives. Ordinary objects go
// with their scene and log it here, while the persistent singleton stays and the next scene's copy
// of it gives way. LoadSceneNow switches at once; LoadScene only files a request that the end of
// the next RunFrame carries out.
std::vector<std::string> calls;

struct Tracked : Component {
    std::string id;
    explicit Tracked(std::string i) : id(std::move(i)) {}
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Both scenes create one, so every load after the first meets an instance that already exists.
struct Music : Singleton<Music, SingletonLifetime::Persistent> {
    int plays = 0;
    void OnAwake() override { ++plays; }
};

struct Manager : Singleton<Manager> {};

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        engine->RegisterScene(0, [] {
            CreateObject("music").AddComponent<Music>();
            CreateObject("a").AddComponent<Tracked>("a");
            CreateObject("manager").AddComponent<Manager>();
        });
        engine->RegisterScene(1, [] {
            CreateObject("music").AddComponent<Music>();
            CreateObject("b").AddComponent<Tracked>("b");
        });
    }
    testing_support::TestEngine engine;
};

TEST_F(Scenes, LoadDestroysSceneObjectsAndKeepsPersistentOnes) {
    engine->LoadSceneNow(0);
    Music* music = Music::Instance;
    ASSERT_NE(music, nullptr);
    ASSERT_NE(Manager::Instance, nullptr);

    engine->LoadScene(1);
    EXPECT_EQ(engine->activeSceneIndex(), 0) << "a load takes effect at the end of the frame";
    engine->RunFrame();
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Manager::Instance, nullptr) << "a scene singleton goes with its scene";

    // The new scene's copy of the persistent singleton removed itself.
    EXPECT_EQ(Music::Instance, music);
    // A count of one shows that the load did not awaken the surviving instance a second time.
    EXPECT_EQ(music->plays, 1);
    engine->RunFrame();
    EXPECT_EQ(engine->FindObjectsOfType<Music>().size(), 1u) << "the new scene's copy is gone";
    // Searching by name must also find the original object, not the discarded copy.
    EXPECT_EQ(&engine->Find("music")->transform(), &music->transform());
    EXPECT_NE(engine->Find("b"), nullptr);
}

TEST_F(Scenes, SeveralRequestsInOneFrameLoadOnceTheLast) {
    engine->LoadSceneNow(0);
    const int before = engine->sceneLoadCount();
    engine->LoadScene(1);
    engine->LoadScene(0);
    engine->RunFrame();
    // The last request names the scene that is already active, so the index alone could not show a
    // load; the counter proves that it was reloaded, and only once.
    EXPECT_EQ(engine->sceneLoadCount(), before + 1);
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

TEST_F(Scenes, UnknownBuildIndexIsIgnored) {
    engine->LoadSceneNow(0);
    // Only 0 and 1 are registered, so this request has no builder to run and the current scene
    // stays.
    engine->LoadScene(7);
    engine->RunFrame();
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

}  // namespace
