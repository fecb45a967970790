// Fixed steps and the clocks game code reads.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "support/log_warnings.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

struct StepCounter : Component {
    int steps = 0;
    float stepDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
};

struct FixedSteps : ::testing::TestWithParam<double> {};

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
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4);
}

TEST(Time, TheTimeScaleStaysWithinZeroAndItsCeilingAndIgnoresNaN) {
    testing_support::TestEngine engine;
    const struct {
        float asked;
        float kept;
    } cases[] = {{0.5f, 0.5f},
                 {1e30f, 100.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 100.0f},
                 {-2.0f, 0.0f},
                 {std::numeric_limits<float>::infinity(), 100.0f}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.asked);
        EXPECT_EQ(Time::timeScale(), c.kept) << c.asked;
    }
}

// A huge scale used to hang the first frame in steps; now a frame runs at most its share, drops
// the rest and says so once.
TEST(Time, AFrameRunsAtMostItsShareOfFixedStepsAndSaysOnceWhenItDropsTime) {
    testing_support::TestEngine engine;
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
    ::testing::internal::CaptureStderr();
    engine->RunFrames(600);  // ten seconds at the ordinary scale: nothing to drop
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    counter.steps = 0;
    Time::SetTimeScale(100.0f);
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) engine->RunFrame(1.0 / 3.0);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    EXPECT_EQ(counter.steps, 3 * TimeState::kMaxFixedStepsPerFrame);
    EXPECT_EQ(testing_support::CountWarnings(warnings), 1) << warnings;
    EXPECT_NE(warnings.find("dropped"), std::string::npos) << warnings;
    // What was dropped is not owed to the frames after.
    Time::SetTimeScale(1.0f);
    counter.steps = 0;
    engine->RunFrame(1.0 / 60.0);
    EXPECT_LE(counter.steps, 1);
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
    engine->RunFrame();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4);
}

}  // namespace
