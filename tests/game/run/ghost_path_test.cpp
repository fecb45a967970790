// The ghost's thinned path: points on the quarter-second grid between uneven
// frames, the place and heading between two points, and the lead's label.
#include "game/run/ghost_path.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace game;

TEST(GhostPath, FramesOfAnyLengthLeavePointsOnTheGridBetweenThem) {
    std::vector<PathPoint> path;
    PathSampler sampler;
    // Moving along z at 10 m/s, with a frame that stalls across two steps and
    // one (a pause) that takes no time at all.
    for (const double t : {0.1, 0.2, 0.2, 0.3, 0.9, 1.0}) sampler.Add(t, 1.0, 10.0 * t, path);
    const std::vector<PathPoint> expected = {{10, 10}, {10, 25}, {10, 50}, {10, 75}, {10, 100}};
    EXPECT_EQ(path, expected);
}

TEST(GhostPath, ThePlaceBetweenTwoPointsAndWhereThePathHasNone) {
    const std::vector<PathPoint> path = {{0, 0}, {0, 0}, {0, 100}, {50, 150 + 100}};
    EXPECT_FALSE(PathAt(path, -0.01));
    const std::optional<PathPose> standing = PathAt(path, 0.1);
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->heading_rad, 0.0f) << "standing, it faces down the road";
    const std::optional<PathPose> mid = PathAt(path, 0.375);
    ASSERT_TRUE(mid);
    EXPECT_DOUBLE_EQ(mid->z_m, 5.0);
    const std::optional<PathPose> turning = PathAt(path, 0.5 + 0.0625);
    ASSERT_TRUE(turning);
    EXPECT_DOUBLE_EQ(turning->x_m, 1.25);
    EXPECT_DOUBLE_EQ(turning->z_m, 10.0 + 3.75);
    EXPECT_NEAR(turning->heading_rad, std::atan2(5.0, 15.0), 1e-6) << "toward +x is positive";
    EXPECT_FALSE(PathAt(path, 0.75)) << "the last point is where the run ended";
    EXPECT_FALSE(PathAt({{0, 0}}, 0.0));
}

TEST(GhostPath, TheLeadIsShownToTheNearestMetreWithItsSign) {
    const struct {
        double lead_m;
        const char* shown;
    } cases[] = {
        {42.4, "+42 M"}, {42.5, "+43 M"}, {0.3, "+0 M"},        {-0.4, "+0 M"},
        {-0.5, "-1 M"},  {-7.6, "-8 M"},  {-1234.0, "-1234 M"},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadText(c.lead_m), c.shown) << c.lead_m;
}

}  // namespace
