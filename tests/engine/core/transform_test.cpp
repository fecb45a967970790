// Transforms: local and world values through a hierarchy, precision far from the origin.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// Moves a parent and its child and checks the local and world values that come back. The fixture
// makes a fresh pair for each test, so changes to one hierarchy don't reach the next test.
// Positions are compared as doubles, one component at a time with an absolute tolerance, which the
// test far from the origin tightens below what float could hold.
void ExpectNear(const DVec3& a, const DVec3& b, double tolerance = 1e-5) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class Transforms : public ::testing::Test {
  protected:
    // Must stay the first member: the initialisers below create objects, which needs a live
    // engine, and child needs parent.
    testing_support::TestEngine engine;
    Transform& parent = CreateObject("parent").transform();
    Transform& child = CreateObject("child", &parent.gameObject()).transform();
};

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
    child.SetLocalPosition({0, 0, 2});
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2.0f));
    ExpectNear(child.position(), {14, 0, 0});  // +z turned to +x, doubled
    ExpectNear(DVec3(child.forward()), {1, 0, 0});
    EXPECT_NEAR(child.lossyScale().x, 2.0f, 1e-6);

    // The offset from the parent is (0, 0, -4); undoing the quarter turn gives +4 on local x, and
    // the scale of 2 halves it to 2.
    child.SetPosition({10, 0, -4});
    ExpectNear(child.localPosition(), {2, 0, 0});  // local +x points to world -z
}

TEST_F(Transforms, TranslateInWorldAndSelfSpace) {
    parent.SetEulerAngles({0, 90, 0});
    parent.Translate({0, 0, 1}, Space::Self);
    ExpectNear(parent.position(), {1, 0, 0});
    parent.Translate({0, 0, 1}, Space::World);
    ExpectNear(parent.position(), {1, 0, 1});
}

TEST_F(Transforms, SetParentKeepsWorldPoseOrLocalValues) {
    parent.SetPosition({0, 5, 0});
    Transform& other = CreateObject("other").transform();
    other.SetPosition({1, 1, 1});
    // Keeping the world pose rewrites the local position: (1, 1, 1) less the parent's (0, 5, 0) is
    // (1, -4, 1).
    other.SetParent(&parent, true);
    ExpectNear(other.position(), {1, 1, 1});
    ExpectNear(other.localPosition(), {1, -4, 1});
    // Without keeping the pose, those local values become the world position once there is no
    // parent.
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), {1, -4, 1});
    EXPECT_EQ(parent.childCount(), 1);
    EXPECT_EQ(parent.Find("child"), &child);
}

TEST_F(Transforms, EulerAnglesRoundTripInDegrees) {
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // Pitch stays short of 90 degrees, where yaw and roll stop being separate angles.
        const Vec3 euler(Random::Range(-80.0f, 80.0f), Random::Range(0.0f, 359.0f),
                         Random::Range(0.0f, 359.0f));
        const Quat q = EulerToQuat(euler);
        const Quat back = EulerToQuat(QuatToEuler(q));
        // q and -q are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-4) << euler.x << " " << euler.y;
    }
    const Vec3 yaw = QuatToEuler(EulerToQuat({0, 30, 0}));
    EXPECT_NEAR(yaw.y, 30.0f, 1e-3);
    const Vec3 negative = QuatToEuler(EulerToQuat({-10, 0, 0}));
    EXPECT_NEAR(negative.x, 350.0f, 1e-3) << "angles read back in 0..360";
}

TEST_F(Transforms, ThousandKilometresAlongZKeepsMillimetres) {
    parent.SetPosition({0, 0, 1.0e6});
    child.SetLocalPosition({0.001, 0, 0.001});
    ExpectNear(child.position(), {0.001, 0, 1.0e6 + 0.001}, 1e-9);
    // Near 1.0e6 neighbouring floats are 0.0625 apart, so steps of 0.001 would vanish in single
    // precision; in double they add up to 1.
    for (int i = 0; i < 1000; ++i) parent.Translate({0, 0, 0.001}, Space::World);
    ExpectNear(parent.position(), {0, 0, 1.0e6 + 1.0}, 1e-6);
}

TEST_F(Transforms, VersionMovesWithAncestors) {
    const uint32_t before = child.version();
    // Only the parent is touched, so a cache keyed on the child's version still notices the move.
    parent.SetPosition({1, 0, 0});
    EXPECT_NE(child.version(), before);
}

}  // namespace
