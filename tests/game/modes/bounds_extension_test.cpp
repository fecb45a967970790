#include "game/modes/bounds_extension.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::WorldBounds;

TEST(ContainBounds, TestsTheTargetsPointNearestToTheTransform) {
    testing_support::TestEngine e;
    engine::Engine::BuildScope scope(*e);
    engine::Transform& t = engine::CreateObject("Probe").transform();
    const WorldBounds bounds{{0.0, 0.0, 0.0}, {2.0, 2.0, 2.0}};
    const struct {
        engine::DVec3 probe;
        WorldBounds target;
        bool contained;
    } cases[] = {
        // The target reaches into the bounds on the probe's side.
        {{0.0, 0.0, 10.0}, {{0.0, 0.0, -1.5}, {1.0, 1.0, 2.0}}, true},
        // Same target, probed from its far side: its nearest point lies outside.
        {{0.0, 0.0, -10.0}, {{0.0, 0.0, -1.5}, {1.0, 1.0, 2.0}}, false},
        // A probe inside the target is its own nearest point.
        {{0.5, 0.5, 0.5}, {{0.0, 0.0, 0.0}, {4.0, 4.0, 4.0}}, true},
        {{3.0, 0.0, 0.0}, {{0.0, 0.0, 0.0}, {8.0, 8.0, 8.0}}, false},
        // On the bounds' face counts as inside.
        {{5.0, 0.0, 0.0}, {{0.5, 0.0, 0.0}, {1.0, 1.0, 1.0}}, true},
    };
    for (const auto& c : cases) {
        t.SetPosition(c.probe);
        EXPECT_EQ(game::BoundsExtension::ContainBounds(t, bounds, c.target), c.contained)
            << c.probe.x << "," << c.probe.z;
    }
}

}  // namespace
