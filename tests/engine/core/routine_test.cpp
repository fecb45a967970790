// Timed routines: waits, time scale, end-of-life rules, and a self-restarting loop.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// One component offers routines that log their progress, and the tests start, stop and outlive
// them while stepping the engine. StartRoutine runs a body at once up to its first wait; later
// frames resume it when the wait is over. The log therefore tells how far each routine got: a lone
// "begin" means it started and never finished its wait.
struct Steps : Component {
    std::vector<std::string> log;
    int loops = 0;

    Routine Scaled(float seconds) {
        log.push_back("begin");
        co_await WaitSeconds(seconds);
        log.push_back("scaled done");
    }
    Routine Real(float seconds) {
        co_await WaitRealSeconds(seconds);
        log.push_back("real done");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            log.push_back("frame");
        }
    }
    // A repeating loop written as a routine that starts a fresh copy of itself.
    Routine Loop() {
        // Even a wait of zero has to suspend. StartRoutine runs up to the first wait, so without a
        // pause here each copy would start the next one inside itself without end.
        co_await WaitSeconds(0.0f);
        ++loops;
        StartRoutine(Loop());
    }
};

class Routines : public ::testing::Test {
  protected:
    testing_support::TestEngine engine;
    // Declared after the engine because creating an object needs one; members are initialised in
    // order of declaration.
    Steps& steps = CreateObject("steps").AddComponent<Steps>();
    // Frames until `pred` holds, at most `limit`.
    int FramesUntil(const std::function<bool()>& pred, int limit = 10000) {
        // The condition is tested after each frame, so the answer is at least 1, and -1 means the
        // limit was reached.
        for (int n = 1; n <= limit; ++n) {
            engine->RunFrame();
            if (pred()) return n;
        }
        return -1;
    }
};

TEST_F(Routines, RunSynchronouslyUpToTheFirstWait) {
    steps.StartRoutine(steps.Scaled(1.0f));
    EXPECT_EQ(steps.log, std::vector<std::string>{"begin"});
}

TEST_F(Routines, ScaledWaitStopsAtTimeScaleZeroAndRealWaitDoesNot) {
    steps.StartRoutine(steps.Scaled(0.5f));
    steps.StartRoutine(steps.Real(0.5f));
    // Set before any frame runs, so the scaled wait still has its full half second left
    // afterwards: 0.5 × 60 = 30 frames.
    Time::SetTimeScale(0.0f);
    engine.RunSeconds(1.0);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin", "real done"}));
    Time::SetTimeScale(1.0f);
    const int frames = FramesUntil([&] { return steps.log.size() == 3; });
    EXPECT_EQ(frames, 30) << "half a second of scaled time at 60 frames per second";
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    steps.StartRoutine(steps.Frames());
    engine->RunFrames(2);
    EXPECT_EQ(steps.log.size(), 2u);
    engine->RunFrames(5);
    // Five more frames add only one entry, because the routine ends after its third.
    EXPECT_EQ(steps.log.size(), 3u);
}

TEST_F(Routines, DeactivatingTheObjectEndsItsRoutinesButDisablingDoesNot) {
    steps.StartRoutine(steps.Scaled(0.1f));
    steps.SetEnabled(false);
    engine.RunSeconds(0.2);
    EXPECT_EQ(steps.log.back(), "scaled done") << "a disabled component's routine runs on";

    steps.StartRoutine(steps.Scaled(0.1f));
    steps.gameObject().SetActive(false);
    steps.gameObject().SetActive(true);
    engine.RunSeconds(0.5);
    // The second routine logged its start and nothing more: switching the object back on does not
    // revive what switching it off ended.
    EXPECT_EQ(steps.log.back(), "begin");
    EXPECT_EQ(engine->routines().liveCount(), 0u);
}

TEST_F(Routines, StopByHandleAndStopAll) {
    const RoutineHandle first = steps.StartRoutine(steps.Scaled(0.1f));
    steps.StartRoutine(steps.Real(0.1f));
    steps.StopRoutine(first);
    engine.RunSeconds(0.5);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin", "real done"}));

    steps.StartRoutine(steps.Scaled(0.1f));
    steps.StartRoutine(steps.Real(0.1f));
    steps.StopAllRoutines();
    engine.RunSeconds(0.5);
    // Two entries from before plus a new "begin", which is logged before StopAllRoutines is
    // called.
    EXPECT_EQ(steps.log.size(), 3u);
}

TEST_F(Routines, DestroyEndsRoutinesAndDelayedCalls) {
    int called = 0;
    steps.StartRoutine(steps.Scaled(0.1f));
    steps.Invoke([&] { ++called; }, 0.1f);
    Destroy(steps.gameObject());
    // Checked before any frame runs, so the routine ends with the Destroy call itself and not at
    // the end of the frame.
    EXPECT_EQ(engine->routines().liveCount(), 0u);
    engine.RunSeconds(0.5);
    EXPECT_EQ(called, 0);
}

TEST_F(Routines, InvokeRunsAfterScaledSecondsAndCancelInvokeStopsIt) {
    int called = 0;
    steps.Invoke([&] { ++called; }, 0.25f);
    // 0.25 s at 60 frames per second is 15 frames.
    EXPECT_EQ(FramesUntil([&] { return called == 1; }), 15);
    steps.Invoke([&] { ++called; }, 0.25f);
    steps.CancelInvoke();
    engine.RunSeconds(1.0);
    EXPECT_EQ(called, 1);
}

TEST_F(Routines, SelfRestartingLoopRunsForeverInConstantSpace) {
    steps.StartRoutine(steps.Loop());
    engine->RunFrames(10);
    const size_t slots = engine->routines().liveCount();
    engine->RunFrames(5000);
    EXPECT_GE(steps.loops, 5000);
    // Each pass ends one copy and starts another, so the live count must stay at one however long
    // the loop runs.
    EXPECT_EQ(engine->routines().liveCount(), slots);
    EXPECT_EQ(slots, 1u);
}

TEST_F(Routines, StartOnInactiveObjectDoesNothing) {
    steps.gameObject().SetActive(false);
    EXPECT_FALSE(steps.StartRoutine(steps.Scaled(0.1f)));
    // Not even "begin" is logged: calling Scaled only creates the routine, and its body never
    // starts.
    EXPECT_TRUE(steps.log.empty());
}

}  // namespace
