// The primary network's manager: identifiers, the interstitial's unit and
// reloads, the once-per-process rewarded advertisement, the banner.
#include "game/ads/ads_manager.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "sdk/ad_fixture.hpp"

namespace {

using ad_testing::kLoadSeconds;
using game::AdsManager;

class AdsManagerTest : public ad_testing::AdFixture {
  protected:
    // The memory size goes on to the ad fixture, and the interstitial's unit depends on it: the
    // default of 4096 leads to interstitialID, not staticInterstitialID.
    explicit AdsManagerTest(int memoryMb = 4096) : AdFixture(true, memoryMb) {
        engine->AddService(std::make_unique<engine::Prefs>());  // "NO ADS" is a profile key
        engine->RegisterScene(0, [this] {
            // The manager reads these fields on its first frame, not when it is added, so a test
            // can still change them between the constructor and its first RunFrame.
            manager = &engine::CreateObject("AdsManager").AddComponent<AdsManager>();
            manager->enableTestMode = false;
            manager->bannerID = "scene/banner";
            manager->interstitialID = "scene/interstitial";
            manager->staticInterstitialID = "scene/static";
            manager->rewardedAdID = "scene/rewarded";
        });
        // An empty scene: loading it builds no second manager, so a test that goes on using the
        // pointer afterwards relies on the first one surviving the load.
        engine->RegisterScene(1, [] {});
        engine->LoadSceneNow(0);
    }

    // Runs the manager's first frame and lets its loads complete.
    void StartAndLoad() {
        engine->RunFrame();
        engine.RunSeconds(kLoadSeconds);
    }

    AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, TestModeReplacesEveryIdentifierTheSceneSet) {
    const sdk::TestUnits& test = runtime->settings().testUnits;
    // Has to be set before the first frame, which swaps in the test units and makes the requests.
    // Both interstitial fields get the same test unit, so the choice by memory makes no difference
    // here.
    manager->enableTestMode = true;
    engine->RunFrame();
    EXPECT_EQ(manager->bannerID, test.banner);
    EXPECT_EQ(manager->interstitialID, test.interstitial);
    EXPECT_EQ(manager->staticInterstitialID, test.interstitial);
    EXPECT_EQ(manager->rewardedAdID, test.rewarded);
    EXPECT_EQ(manager->banner()->unitId(), test.banner);
    EXPECT_EQ(manager->interstitial()->unitId(), test.interstitial);
    EXPECT_EQ(manager->rewardedAd()->unitId(), test.rewarded);
}

TEST_F(AdsManagerTest, WithoutTestModeTheSceneIdentifiersStay) {
    engine->RunFrame();
    EXPECT_EQ(manager->banner()->unitId(), "scene/banner");
    EXPECT_EQ(manager->interstitial()->unitId(), "scene/interstitial");
    EXPECT_EQ(manager->rewardedAd()->unitId(), "scene/rewarded");
}

TEST_F(AdsManagerTest, StartRequestsAllThreeWithoutWaitingForInitialisation) {
    engine->RunFrame();
    // One frame has made all three requests though the network has not started yet. The assertion
    // below guards the pointers that the later checks dereference.
    EXPECT_FALSE(sdk::roadside_ads::Network::started());
    ASSERT_TRUE(manager->banner() && manager->interstitial() && manager->rewardedAd());
    engine.RunSeconds(kLoadSeconds);
    EXPECT_TRUE(manager->banner()->ready());
    EXPECT_TRUE(manager->IsInterstitialLoaded());
    EXPECT_TRUE(manager->IsRewardedAdLoaded());
    EXPECT_EQ(manager->rewardedAd()->rewardEarned.handlerCount(), 1);
}

TEST_F(AdsManagerTest, AShownInterstitialIsNotLoadedUntilTheNextRequestCompletes) {
    StartAndLoad();
    manager->ShowInterstitial();
    EXPECT_TRUE(overlay().showing());
    EXPECT_FALSE(manager->IsInterstitialLoaded());
    overlay().Close();
    // Time passes after the close with no request made, and nothing is loaded: the next load waits
    // for RequestInterstitial.
    engine.RunSeconds(10.0);
    EXPECT_FALSE(manager->IsInterstitialLoaded());
    manager->RequestInterstitial();
    // The two waits add up to kLoadSeconds, so the load is seen unfinished 0.1 s early and
    // finished on time.
    engine.RunSeconds(kLoadSeconds - 0.1);
    EXPECT_FALSE(manager->IsInterstitialLoaded());
    engine.RunSeconds(0.1);
    EXPECT_TRUE(manager->IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, ShowingWhatIsNotLoadedShowsNothing) {
    engine->RunFrame();  // requested, not yet loaded
    manager->ShowInterstitial();
    manager->ShowRewardedAd();
    EXPECT_FALSE(overlay().showing());
}

TEST_F(AdsManagerTest, AFailedInterstitialLoadsAgainOnTheNextRequest) {
    runtime->SetFillMode(sdk::FillMode::Never);
    StartAndLoad();
    EXPECT_FALSE(manager->IsInterstitialLoaded());
    runtime->SetFillMode(sdk::FillMode::Always);
    manager->RequestInterstitial();
    engine.RunSeconds(kLoadSeconds);
    EXPECT_TRUE(manager->IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, ThePrimaryRewardedAdvertisementServesOncePerProcess) {
    StartAndLoad();
    ASSERT_TRUE(manager->IsRewardedAdLoaded());
    manager->ShowRewardedAd();
    // Runs 0.1 s past the time it takes to earn the reward, with the card still up. The count
    // stays 0 until the card is closed and one more frame has delivered the dispatch.
    engine.RunSeconds(runtime->settings().rewardedSeconds + 0.1);
    EXPECT_EQ(manager->rewardDispatchCount(), 0) << "the game hears of it once the card goes";
    overlay().Close();
    engine->RunFrame();
    EXPECT_EQ(manager->rewardDispatchCount(), 1);
    engine->LoadScene(1);
    engine.RunSeconds(30.0);
    EXPECT_FALSE(manager->IsRewardedAdLoaded()) << "nothing asks for another";
    manager->ShowRewardedAd();
    EXPECT_FALSE(overlay().showing());
    EXPECT_EQ(manager->rewardDispatchCount(), 1);
}

TEST_F(AdsManagerTest, ARewardedAdvertisementClosedEarlyDispatchesNothing) {
    StartAndLoad();
    manager->freeCoinsButtonPressed = true;
    manager->ShowRewardedAd();
    // Stops one second short of earning the reward. The five seconds after the close leave room
    // for a late dispatch to show itself.
    engine.RunSeconds(runtime->settings().rewardedSeconds - 1.0);
    overlay().Close();
    engine.RunSeconds(5.0);
    EXPECT_EQ(manager->rewardDispatchCount(), 0);
    EXPECT_TRUE(manager->freeCoinsButtonPressed) << "the reward stays pending";
}

TEST_F(AdsManagerTest, TheBannerIsLoadedHiddenAndShownOnRequest) {
    StartAndLoad();
    EXPECT_FALSE(overlay().banner());
    manager->ShowBanner();
    ASSERT_TRUE(overlay().banner());
    EXPECT_GT(overlay().banner()->heightPixels, 0);
    // Kept to compare identity: a further RequestBanner hides the existing banner but does not
    // replace the object.
    const sdk::roadside_ads::Banner* banner = manager->banner();
    manager->RequestBanner();
    EXPECT_EQ(manager->banner(), banner) << "created once";
    EXPECT_FALSE(overlay().banner()) << "a request hides it again";
    manager->ShowBanner();
    manager->HideBanner();
    EXPECT_FALSE(overlay().banner());
}

// Which interstitial unit a device gets, chosen at the first request only.
class InterstitialUnitTest : public AdsManagerTest, public ::testing::WithParamInterface<int> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works in
    // this initialiser.
    InterstitialUnitTest() : AdsManagerTest(GetParam()) {}
};

TEST_P(InterstitialUnitTest, MemoryDecidesTheUnitOnce) {
    engine->RunFrame();
    const std::string expected = GetParam() >= 3072 ? "scene/interstitial" : "scene/static";
    EXPECT_EQ(manager->interstitial()->unitId(), expected);
    // Both fields change after the first request, so a manager that chose again would pick up a
    // changed name whichever unit the memory led to.
    manager->interstitialID = "changed/interstitial";
    manager->staticInterstitialID = "changed/static";
    manager->RequestInterstitial();
    EXPECT_EQ(manager->interstitial()->unitId(), expected);
}

// 3071 and 3072 lie on either side of the limit: the first gets the static unit, the second the
// normal one.
INSTANTIATE_TEST_SUITE_P(Devices, InterstitialUnitTest, ::testing::Values(2048, 3071, 3072, 4096));

}  // namespace
