// Fixed steps and the clocks game code reads.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// Runs an engine for set frame lengths and checks how many fixed steps happen and what the Time
// clocks read. StepCounter sits on an object and counts its FixedUpdate calls, so a test only has
// to run frames and compare the count. CreateObject and Time take no engine argument, so each test
// makes its engine first.
struct StepCounter : Component {
    int steps = 0;
    float stepDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
};

struct FixedSteps : ::testing::TestWithParam<double> {};

// Ten seconds at 0.02 s a step is 500 steps; one either way is allowed because rounding can put
// the last step on either side of the end.
TEST_P(FixedSteps, FiftyPerSecondOfGameTimeWhateverTheFrameRate) {
    testing_support::TestEngine engine(GetParam());
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    engine.RunSeconds(10.0);
    EXPECT_NEAR(counter.steps, 500, 1);
    EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedSteps, ::testing::Values(1.0 / 60, 1.0 / 30, 1.0 / 144));

TEST(Time, SixtyFramesAtSixtyHertzGiveExactlyFiftySteps) {
    testing_support::TestEngine engine;
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    // 60 frames of 1/60 s make one second, or 50 steps. With no tolerance here, adding up the
    // frames must not lose the last step.
    engine->RunFrames(60);
    EXPECT_EQ(counter.steps, 50);
}

TEST(Time, NoFixedStepsWhileTimeScaleIsZero) {
    testing_support::TestEngine engine;
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    Time::SetTimeScale(0.0f);
    engine->RunFrames(120);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // The unscaled clock keeps running: 120 frames at 1/60 s are 2 s.
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4);
}

TEST(Time, LongStallIsCappedAtAThirdOfASecond) {
    engine::Engine e;
    e.RunFrame(5.0);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
}

TEST(Time, TimeSinceLevelLoadRestartsWithEachScene) {
    testing_support::TestEngine engine;
    engine->RegisterScene(0, [] {});
    engine->RegisterScene(1, [] {});
    engine->LoadSceneNow(0);
    engine.RunSeconds(2.0);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 2.0f, 1e-4);
    engine->LoadScene(1);
    // The frame that switches scenes adds nothing to the new clock; counting it would give about
    // 0.517, outside the tolerance.
    engine->RunFrame();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4);
}

}  // namespace
