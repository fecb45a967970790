// Colliders across a scene load: the unloaded scene's end silently, a
// persistent one carries on with the new scene's.
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, SceneLoadEndsOldPairsSilentlyAndPersistentCollidersCarryOn) {
    GameObject* car = nullptr;
    engine->RegisterScene(0, [&] {
        car = &MakeBox("car", {.body = Body::Kinematic});
        DontDestroyOnLoad(*car);
        Record(*car);
        for (int i = 0; i < 10; ++i) MakeBox("old zone", {.size = {3, 3, 3}, .trigger = true});
    });
    engine->RegisterScene(1, [&] { MakeBox("new zone", {.size = {3, 3, 3}, .trigger = true}); });
    engine->LoadSceneNow(0);
    Steps(1);
    EXPECT_EQ(TakeLog().size(), 20u);
    EXPECT_EQ(world->colliderCount(), 11u);

    engine->LoadScene(1);
    Steps(1);
    TakeLog();
    EXPECT_EQ(world->colliderCount(), 2u);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Log{"car enter new zone", "car stay new zone"}));
    car->transform().SetPosition({0, 0, 20});
    Steps(1);
    EXPECT_EQ(TakeLog(), (Log{"car exit new zone"}));
}

}  // namespace
}  // namespace physics_test
