// The secondary network's stand-in: initialisation, loads and shows by
// placement, and what its listeners hear.
#include "sdk/placement_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_fixture.hpp"

namespace {

using namespace sdk::placement_ads;
using ad_testing::kInitSeconds;
using ad_testing::kLoadSeconds;

// Writes down every callback as one line.
class RecordingListener : public IInitializationListener,
                          public ILoadListener,
                          public IShowListener {
  public:
    std::vector<std::string> heard;

    void OnInitializationComplete() override { heard.push_back("init complete"); }
    void OnInitializationFailed(InitializationError error, const std::string&) override {
        heard.push_back(error == InitializationError::InvalidArgument ? "init failed: argument"
                                                                      : "init failed: internal");
    }
    void OnAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, LoadError error, const std::string&) override {
        heard.push_back("load failed " + p +
                        (error == LoadError::NoFill ? ": no fill" : ": not initialised"));
    }
    void OnShowFailure(const std::string& p, ShowError error, const std::string&) override {
        static const char* const kNames[] = {": not initialised", ": not ready",
                                             ": already showing"};
        heard.push_back("show failed " + p + kNames[static_cast<int>(error)]);
    }
    void OnShowStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnShowClick(const std::string& p) override { heard.push_back("click " + p); }
    void OnShowComplete(const std::string& p, ShowCompletionState state) override {
        heard.push_back(p + (state == ShowCompletionState::Completed ? " completed" : " skipped"));
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Lines = std::vector<std::string>;

class PlacementAdsTest : public ad_testing::AdFixture {
  protected:
    void InitialiseAndLoad(const std::string& placement) {
        Advertisement::Initialize("1234567", true, &listener);
        engine.RunSeconds(kInitSeconds);
        Advertisement::Load(placement, &listener);
        engine.RunSeconds(kLoadSeconds);
        listener.Take();
    }

    RecordingListener listener;
};

TEST_F(PlacementAdsTest, InitialisationNeedsADigitGameIdentifier) {
    for (const char* id : {"", "abc1234", "12 34"}) {
        Advertisement::Initialize(id, false, &listener);
        engine.RunSeconds(kInitSeconds);
        EXPECT_EQ(listener.Take(), Lines{"init failed: argument"}) << '"' << id << '"';
    }
    EXPECT_FALSE(Advertisement::isInitialized());
    Advertisement::Initialize("1234567", true, &listener);
    engine.RunSeconds(kInitSeconds - 0.1);
    EXPECT_TRUE(listener.heard.empty());
    engine.RunSeconds(0.1);
    EXPECT_EQ(listener.Take(), Lines{"init complete"});
    EXPECT_TRUE(Advertisement::isInitialized());
    EXPECT_TRUE(Advertisement::testMode());
}

TEST_F(PlacementAdsTest, LoadingBeforeInitialisationFails) {
    Advertisement::Load("video", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"load failed video: not initialised"});
}

TEST_F(PlacementAdsTest, APlacementIsReadyOnceLoadedAndAShowUsesItUp) {
    InitialiseAndLoad("video");
    EXPECT_TRUE(Advertisement::IsReady("video"));
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
    Advertisement::Show("video", &listener);
    EXPECT_FALSE(Advertisement::IsReady("video"));
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().card()->network, "Placement Ads");
    EXPECT_TRUE(overlay().card()->testAd);
    engine->RunFrame();
    overlay().Click();
    engine.RunSeconds(5.0);
    overlay().Close();
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), (Lines{"start video", "click video", "video completed"}));
}

TEST_F(PlacementAdsTest, SkippingReportsSkipped) {
    InitialiseAndLoad("rewardedVideo");
    Advertisement::Show("rewardedVideo", &listener);
    EXPECT_TRUE(overlay().card()->rewarded);
    engine.RunSeconds(3.0);
    overlay().Skip();
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), (Lines{"start rewardedVideo", "rewardedVideo skipped"}));
}

TEST_F(PlacementAdsTest, ShowFailuresAreReportedNotShown) {
    Advertisement::Show("video", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"show failed video: not initialised"});

    InitialiseAndLoad("video");
    Advertisement::Show("rewardedVideo", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"show failed rewardedVideo: not ready"});

    Advertisement::Load("rewardedVideo", &listener);
    engine.RunSeconds(kLoadSeconds);
    Advertisement::Show("video", &listener);
    Advertisement::Show("rewardedVideo", &listener);
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), Lines{"loaded rewardedVideo"})
        << "the game behind the card hears nothing until it has gone";
    overlay().Close();
    engine->RunFrame();
    EXPECT_EQ(listener.Take(), (Lines{"start video", "show failed rewardedVideo: already showing",
                                      "video skipped"}));
    EXPECT_TRUE(Advertisement::IsReady("rewardedVideo"));
}

TEST_F(PlacementAdsTest, ALoadWithoutFillFailsAndLeavesThePlacementUnready) {
    Advertisement::Initialize("1234567", false, &listener);
    engine.RunSeconds(kInitSeconds);
    runtime->SetFillMode(sdk::FillMode::Never);
    Advertisement::Load("video", &listener);
    engine.RunSeconds(kLoadSeconds);
    EXPECT_EQ(listener.Take(), (Lines{"init complete", "load failed video: no fill"}));
    EXPECT_FALSE(Advertisement::IsReady("video"));
}

TEST_F(PlacementAdsTest, ADestroyedListenerHearsNothing) {
    auto gone = std::make_unique<RecordingListener>();
    Advertisement::Initialize("1234567", false, gone.get());
    gone.reset();
    engine.RunSeconds(kInitSeconds);  // would call into freed memory
    EXPECT_TRUE(Advertisement::isInitialized()) << "the SDK itself still starts";

    InitialiseAndLoad("video");
    auto viewer = std::make_unique<RecordingListener>();
    Advertisement::Show("video", viewer.get());
    viewer.reset();
    overlay().Close();  // its end would go to the freed listener
    engine->RunFrame();
    EXPECT_FALSE(overlay().showing());
}

class OfflinePlacementAdsTest : public ad_testing::AdFixture {
  protected:
    OfflinePlacementAdsTest() : AdFixture(false) {}
    RecordingListener listener;
};

TEST_F(OfflinePlacementAdsTest, InitialisationFailsWithoutANetwork) {
    Advertisement::Initialize("1234567", false, &listener);
    engine.RunSeconds(kInitSeconds);
    EXPECT_EQ(listener.Take(), Lines{"init failed: internal"});
    EXPECT_FALSE(Advertisement::isInitialized());
}

}  // namespace
