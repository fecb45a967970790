// The loading count every loading screen shows, the menu's and the run's alike.
#include "game/util/loading_count.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text.hpp"

namespace {

using game::AdvanceLoadingCount;

TEST(LoadingCount, StepsOnTheFrameTimeAndStopsOnceItHasReachedItsLength) {
    engine::Text label;
    label.text = "designed";
    float t = 0.0f;
    float lerp = 0.0f;
    // A long frame that carries the count past its length still shows 98 %.
    EXPECT_TRUE(AdvanceLoadingCount(t, 2.0f, 1.5f, lerp, label));
    EXPECT_EQ(label.text, "73%");
    EXPECT_TRUE(AdvanceLoadingCount(t, 2.0f, 1.5f, lerp, label));
    EXPECT_EQ(label.text, "98%");
    EXPECT_FLOAT_EQ(lerp, 1.0f);
    EXPECT_FALSE(AdvanceLoadingCount(t, 2.0f, 1.5f, lerp, label));
    float none = 0.0f;
    engine::Text untouched;
    untouched.text = "designed";
    EXPECT_FALSE(AdvanceLoadingCount(none, 0.0f, 0.1f, lerp, untouched));
    EXPECT_EQ(untouched.text, "designed");
}

// Frames that land exactly on the length: the last step shows 98 % and the count
// stops there, one step short of the length it still counts.
TEST(LoadingCount, AFrameLandingExactlyOnTheLengthIsTheLastStep) {
    engine::Text label;
    float t = 0.0f;
    float lerp = 0.0f;
    EXPECT_TRUE(AdvanceLoadingCount(t, 1.0f, 0.5f, lerp, label));
    EXPECT_EQ(label.text, "49%");
    EXPECT_TRUE(AdvanceLoadingCount(t, 1.0f, 0.5f, lerp, label));
    EXPECT_EQ(label.text, "98%");
    EXPECT_FALSE(AdvanceLoadingCount(t, 1.0f, 0.5f, lerp, label)) << "at the length: done";
    float shortOfIt = std::nextafter(1.0f, 0.0f);
    EXPECT_TRUE(AdvanceLoadingCount(shortOfIt, 1.0f, 0.5f, lerp, label))
        << "a step short: one more";
    EXPECT_EQ(label.text, "98%");
}

}  // namespace
