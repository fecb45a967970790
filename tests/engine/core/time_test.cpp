// Fixed steps, the clocks game code reads, and the desktop clock's ticks.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>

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
        // Kept from inside the hook, so the test checks the delta a step sees, not the one left
        // after the frame.
        stepDelta = Time::deltaTime();
    }
};

struct FixedSteps : ::testing::TestWithParam<double> {};

TEST_P(FixedSteps, FiftyPerSecondOfGameTimeWhateverTheFrameRate) {
    testing_support::TestEngine engine(GetParam());
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    engine.RunSeconds(10.0);
    // 10 s in steps of 0.02 s is 500; the slack of one covers a last step that falls just either
    // side of the end.
    EXPECT_NEAR(counter.steps, 500, 1);
    EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedSteps, ::testing::Values(1.0 / 60, 1.0 / 30, 1.0 / 144));

TEST(Time, SixtyFramesAtSixtyHertzGiveExactlyFiftySteps) {
    testing_support::TestEngine engine;
    auto& counter = CreateObject("c").AddComponent<StepCounter>();
    // One second is summed from sixty frames of 1/60 s, so a step lost to rounding would show as
    // 49; hence no tolerance.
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
    // The rows share one engine and run in order: NaN expects 100 because the row before it left
    // 100, so moving that row changes the right answer.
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
    // Forgets the steps of the ten ordinary seconds, so the total below covers the three long
    // frames alone.
    counter.steps = 0;
    Time::SetTimeScale(100.0f);
    ::testing::internal::CaptureStderr();
    // Each frame asks for 1/3 s x 100 = 33.3 s of game time, about 1667 steps of 0.02 s.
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
    // A 1/60 s frame is shorter than a 0.02 s step, so even with a leftover fraction at most one
    // step is due; more would mean a backlog was kept.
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
    // The requested load takes effect within this frame, so the half second that follows is
    // counted from the new scene.
    engine->RunFrame();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4);
}

}  // namespace

namespace {

// A wall clock that jitters round 60 Hz and now and then stalls.
class JitteryClock final : public engine::FrameClock {
  public:
    double NextFrameSeconds() override {
        constexpr double kFrames[] = {0.0161, 0.0173, 0.0158, 0.0169, 0.0402, 0.0166, 0.0009};
        return kFrames[n_++ % std::size(kFrames)];
    }

  private:
    size_t n_ = 0;
};

// Whole ticks every frame, and the remainder carried: after many frames game
// time is within half a tick of the wall's.
TEST(TickClock, RoundsFramesToWholeTicksAndKeepsPaceWithTheWall) {
    // The wrapped clock and wall are separate instances of the same repeating sequence, so each
    // pass must advance both exactly once to compare like with like.
    engine::TickClock ticks(std::make_unique<JitteryClock>());
    JitteryClock wall;
    double game = 0.0;
    double real = 0.0;
    for (int k = 0; k < 7000; ++k) {
        const double s = ticks.NextFrameSeconds();
        ASSERT_EQ(s, engine::TickClock::Seconds(engine::TickClock::Ticks(s))) << "frame " << k;
        game += s;
        real += wall.NextFrameSeconds();
    }
    // Rounding each frame alone would drift: the seven lengths total 0.1238 s, or 29.7 ticks of
    // 1/240 s, but round to 30, so 1000 rounds would gain about 288 ticks, 1.2 s. The 1e-9 absorbs
    // floating-point error in the sums.
    EXPECT_NEAR(game, real, 0.5 / engine::TickClock::kTicksPerSecond + 1e-9);
    engine::TickClock steady(std::make_unique<engine::FixedClock>(1.0 / 60.0));
    EXPECT_EQ(steady.NextFrameSeconds(), 1.0 / 60.0) << "a 60 Hz frame is exactly 4 ticks";
}

}  // namespace
