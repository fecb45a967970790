// Delivery of network callbacks: later frames only, real time, main thread,
// in order; and how loads fill.
#include "sdk/ad_runtime.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ad_fixture.hpp"
#include "engine/core/time.hpp"

namespace {

using ad_testing::AdFixture;

class AdRuntimeTest : public AdFixture {};

TEST_F(AdRuntimeTest, CallbacksWaitForALaterFrameAndCountRealTimeThroughAPause) {
    // A time scale of zero stops scaled game time, so a callback timed by it would stay
    // undelivered. Both posts still have to arrive, which shows that the delays count real
    // seconds.
    engine::Time::SetTimeScale(0.0f);
    std::vector<int> frames;
    runtime->Post(0.0, [&] { frames.push_back(engine::Time::frameCount()); });
    runtime->Post(0.5, [&] { frames.push_back(engine::Time::frameCount()); });
    EXPECT_TRUE(frames.empty()) << "never called back from inside the call";
    engine.RunSeconds(1.0);
    // 0.5 s at 60 frames a second is frame 30, paused or not.
    EXPECT_EQ(frames, (std::vector<int>{1, 30}));
}

TEST_F(AdRuntimeTest, DueCallbacksRunInDueOrderThenPostOrder) {
    std::vector<char> order;
    // Posted as c, a, b, so the expected order differs from the post order: a and b go first
    // because they are due at 0.1 s, and the tie between those two falls back to which was posted
    // first.
    runtime->Post(0.2, [&] { order.push_back('c'); });
    runtime->Post(0.1, [&] { order.push_back('a'); });
    runtime->Post(0.1, [&] { order.push_back('b'); });
    engine.RunSeconds(0.5);  // one frame would do; all three are due by its end
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
}

TEST_F(AdRuntimeTest, ACallbackPostedWhileDeliveringWaitsForTheNextFrame) {
    int firstFrame = 0;
    int secondFrame = 0;
    runtime->Post(0.0, [&] {
        firstFrame = engine::Time::frameCount();
        // Due at once, yet it must not join the delivery already in progress: the outer callback
        // runs in frame 1 and this one in frame 2. Without that rule, a callback that posts itself
        // again with no delay could keep a frame from ending.
        runtime->Post(0.0, [&] { secondFrame = engine::Time::frameCount(); });
    });
    engine->RunFrames(3);
    EXPECT_EQ(firstFrame, 1);
    EXPECT_EQ(secondFrame, 2);
}

TEST_F(AdRuntimeTest, EveryCallbackRunsOnTheMainThreadInsideAFrame) {
    const std::thread::id main = std::this_thread::get_id();
    int onMain = 0;
    for (int i = 0; i < 5; ++i) {
        // The delays run from 0 to 0.4 s, well inside the second that follows. The comparison
        // gives a bool, which adds 1 for a callback that ran on this thread.
        runtime->Post(0.1 * i, [&] { onMain += std::this_thread::get_id() == main; });
    }
    engine.RunSeconds(1.0);
    EXPECT_EQ(onMain, 5);
}

// As a phone suspends a game behind a full-screen advertisement: the game is
// covered while the card is up, and what the networks have to tell it waits
// until the card has gone; a viewer meanwhile is asked each frame.
TEST_F(AdRuntimeTest, ACardCoversTheGameAndCallbacksWaitUntilItGoes) {
    int delivered = 0;
    int looks = 0;
    runtime->SetViewer([&](sdk::AdOverlay&) { ++looks; });
    sdk::AdPresentation card;
    card.seconds = 1.0;
    ASSERT_TRUE(overlay().Present(std::move(card)));
    EXPECT_TRUE(engine->covered());
    runtime->Post(0.0, [&] { ++delivered; });
    engine.RunSeconds(2.0);
    EXPECT_EQ(delivered, 0);
    // Two seconds at 60 frames each make 120 looks, although the card lasts only 1.0 s: a finished
    // countdown leaves the card up until Close().
    EXPECT_EQ(looks, 120);
    overlay().Close();
    EXPECT_FALSE(engine->covered());
    engine->RunFrame();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(looks, 120) << "no card, nobody asked";
}

TEST_F(AdRuntimeTest, PostingFromAnotherThreadStopsTheProcess) {
    // In this style the child process starts the test program afresh instead of carrying on from a
    // bare fork, which is the dependable choice once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The thread starts inside the death statement, so it belongs to the child process, and join()
    // keeps the child there until Post has stopped it.
    EXPECT_DEATH(std::thread([&] { runtime->Post(0.0, [] {}); }).join(), "off the main thread");
}

TEST_F(AdRuntimeTest, FillFollowsTheMode) {
    struct Case {
        sdk::FillMode mode;
        double probability;
        int expectedFills;  // of 200 loads; -1: some but not all
    };
    // Always is paired with probability 0 and Never with 1, so these two cases pass only if the
    // mode overrules the probability.
    for (const Case& c : {Case{sdk::FillMode::Always, 0.0, 200}, Case{sdk::FillMode::Never, 1.0, 0},
                          Case{sdk::FillMode::Random, 0.5, -1}}) {
        sdk::AdSettings settings = ad_testing::FixedSettings();
        settings.fill = c.mode;
        settings.fillProbability = c.probability;
        sdk::AdRuntime local(*engine, settings, 7);
        int fills = 0;
        for (int i = 0; i < 200; ++i) fills += local.NextLoad().fills;
        if (c.expectedFills >= 0) {
            EXPECT_EQ(fills, c.expectedFills);
        } else {
            // An even chance over 200 loads averages 100 fills with a standard deviation of about
            // 7, so limits 40 away leave ample room.
            EXPECT_GT(fills, 60);
            EXPECT_LT(fills, 140);
        }
    }
}

TEST_F(AdRuntimeTest, TheSameSeedGivesTheSameLoads) {
    sdk::AdSettings settings = ad_testing::FixedSettings();
    settings.fill = sdk::FillMode::Random;
    settings.loadMinSeconds = 0.5;
    settings.loadMaxSeconds = 3.0;
    sdk::AdRuntime a(*engine, settings, 42);
    sdk::AdRuntime b(*engine, settings, 42);
    for (int i = 0; i < 20; ++i) {
        const sdk::LoadOutcome x = a.NextLoad();
        const sdk::LoadOutcome y = b.NextLoad();
        EXPECT_EQ(x.fills, y.fills);
        // Exact equality of doubles is meant here: the same seed and settings must go through the
        // same draws and the same arithmetic.
        EXPECT_EQ(x.delaySeconds, y.delaySeconds);
        EXPECT_GE(x.delaySeconds, 0.5);
        EXPECT_LE(x.delaySeconds, 3.0);
    }
}

class OfflineAdRuntimeTest : public AdFixture {
  protected:
    OfflineAdRuntimeTest() : AdFixture(false) {}
};

TEST_F(OfflineAdRuntimeTest, NothingFillsWithoutANetwork) {
    const sdk::LoadOutcome outcome = runtime->NextLoad();
    EXPECT_FALSE(outcome.fills);
    EXPECT_STREQ(outcome.failure, "no network connection");
}

}  // namespace
