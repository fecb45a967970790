// The menu camera's orbit about its target.
#include "game/util/rotate_around.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "support/test_engine.hpp"

namespace {

// A camera is placed beside a target, time is advanced by a quarter of a circle, and its position
// and facing are compared with the expected point. A second stretch at time scale zero must leave
// it exactly where it was.
TEST(RotateAround, ItCirclesTheTargetAt20DegreesASecondAndStopsWhilePaused) {
    testing_support::TestEngine e;
    game::RotateAround* orbit = nullptr;
    {
        engine::Engine::BuildScope scope(*e);
        engine::GameObject& target = engine::CreateObject("Target");
        target.transform().SetPosition({10.0, 0.0, 5.0});
        engine::GameObject& camera = engine::CreateObject("Camera");
        camera.transform().SetPosition({10.0, 2.0, 9.0});  // 4 m along +z of the target
        orbit = &camera.AddComponent<game::RotateAround>();
        orbit->target = &target;
    }
    engine::Transform& t = orbit->transform();
    e.RunSeconds(4.5);  // 90 degrees: +z turns towards +x
    // The offset from the target turns from (0, 2, 4) to (4, 2, 0), so the camera ends at (14, 2,
    // 5).
    EXPECT_NEAR(t.position().x, 14.0, 0.05);
    EXPECT_NEAR(t.position().y, 2.0, 1e-6);
    EXPECT_NEAR(t.position().z, 5.0, 0.05);
    EXPECT_NEAR(t.forward().x, 1.0f, 0.01f) << "it turns with the orbit";

    engine::Time::SetTimeScale(0.0f);
    const engine::DVec3 held = t.position();
    e.RunSeconds(1.0);
    EXPECT_EQ(t.position(), held);
    // There is no fixture to restore the time scale, so the test does it.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
