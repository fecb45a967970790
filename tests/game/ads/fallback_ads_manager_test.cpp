// The secondary network's manager: loads after initialisation, reloads after
// completed shows and, with a growing delay, after failed loads; and which
// completions run the reward dispatch.
#include "game/ads/fallback_ads_manager.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "sdk/ad_fixture.hpp"

namespace {

using ad_testing::kInitSeconds;
using ad_testing::kLoadSeconds;
using game::FallbackAdsManager;
using sdk::placement_ads::Placements;

class FallbackAdsManagerTest : public ad_testing::AdFixture {
  protected:
    FallbackAdsManagerTest() {
        engine->AddService(std::make_unique<engine::Prefs>());  // "NO ADS" is a profile key
        engine->RegisterScene(0, [this] {
            manager =
                &engine::CreateObject("FallbackAdsManager").AddComponent<FallbackAdsManager>();
            manager->gameID = "laneshift-test";
        });
        engine->LoadSceneNow(0);
    }

    void StartAndLoad() {
        engine->RunFrame();
        engine.RunSeconds(kInitSeconds + kLoadSeconds);
    }

    // Shows a placement and ends it: watched to the end, or skipped.
    void ShowAndEnd(const std::string& placement, bool skip) {
        // Anything other than the plain video placement is shown as the rewarded one.
        placement == manager->videoPlacement ? manager->ShowNonRewardedAd()
                                             : manager->ShowRewardedAd();
        // A fatal assertion in a helper returns from the helper only; the calling test carries on.
        ASSERT_TRUE(overlay().showing());
        // A skip waits just until skipping is allowed, while a full watch gets thirty seconds.
        engine.RunSeconds(skip ? runtime->settings().skipAfterSeconds : 30.0);
        skip ? overlay().Skip() : overlay().Close();
        ASSERT_FALSE(overlay().showing());
        engine->RunFrame();  // the completion arrives
    }

    FallbackAdsManager* manager = nullptr;
};

TEST_F(FallbackAdsManagerTest, InitialisationLoadsBothPlacements) {
    engine->RunFrame();
    EXPECT_FALSE(Placements::started());
    engine.RunSeconds(kInitSeconds);
    EXPECT_TRUE(Placements::started());
    EXPECT_TRUE(Placements::testMode()) << "test mode is on by default";
    engine.RunSeconds(kLoadSeconds);
    EXPECT_TRUE(Placements::ready("video"));
    EXPECT_TRUE(Placements::ready("rewardedVideo"));
}

TEST_F(FallbackAdsManagerTest, ACompletedShowReloadsItsPlacementAndOnlyTheRewardedOneDispatches) {
    struct Case {
        const char* placement;
        bool skip;
        int dispatches;
    };
    StartAndLoad();
    int dispatched = 0;
    for (const Case& c : {Case{"video", false, 0}, Case{"video", true, 0},
                          Case{"rewardedVideo", false, 1}, Case{"rewardedVideo", true, 1}}) {
        ShowAndEnd(c.placement, c.skip);
        EXPECT_FALSE(Placements::ready(c.placement)) << "used up until the reload completes";
        engine.RunSeconds(kLoadSeconds);
        EXPECT_TRUE(Placements::ready(c.placement)) << c.placement;
        dispatched += c.dispatches;
        EXPECT_EQ(manager->rewardDispatchCount(), dispatched)
            << c.placement << (c.skip ? " skipped" : " watched");
    }
}

// Loads take kLoadSeconds; the first failure waits two seconds, then four, eight...
TEST_F(FallbackAdsManagerTest, AFailedLoadIsRetriedAfterADelayThatGrowsUntilOneFills) {
    runtime->SetFillMode(sdk::FillMode::Never);
    StartAndLoad();  // the first loads fail as initialisation is 1.5 s behind
    engine.RunSeconds(2.0 + kLoadSeconds + 4.0 + kLoadSeconds);  // two more failed
    runtime->SetFillMode(sdk::FillMode::Always);
    engine.RunSeconds(8.0 - 0.1);
    EXPECT_FALSE(Placements::ready("rewardedVideo")) << "the third retry waits eight seconds";
    engine.RunSeconds(0.2 + kLoadSeconds);
    EXPECT_TRUE(Placements::ready("rewardedVideo"));
    EXPECT_TRUE(Placements::ready("video"));

    // A load that filled starts the count again.
    runtime->SetFillMode(sdk::FillMode::Never);
    ShowAndEnd("rewardedVideo", false);  // its reload fails
    engine.RunSeconds(kLoadSeconds);
    runtime->SetFillMode(sdk::FillMode::Always);
    engine.RunSeconds(2.0 + kLoadSeconds + 0.1);
    EXPECT_TRUE(Placements::ready("rewardedVideo"));
}

TEST_F(FallbackAdsManagerTest, TheRetryDelayDoublesUpToTheLongest) {
    for (const auto& [failures, seconds] :
         {std::pair{1, 2.0f}, {2, 4.0f}, {5, 32.0f}, {6, 60.0f}, {40, 60.0f}}) {
        EXPECT_FLOAT_EQ(manager->ReloadDelay(failures), seconds) << failures << " failures";
    }
}

TEST_F(FallbackAdsManagerTest, AFailedInitialisationLoadsNothing) {
    manager->gameID = "not an account";
    StartAndLoad();
    EXPECT_FALSE(Placements::started());
    manager->ShowNonRewardedAd();
    engine->RunFrame();
    EXPECT_FALSE(overlay().showing());
}

}  // namespace
