// The primary network's stand-in: loaded once a load completes, showing
// clears it, rewards only for a watched advertisement, the banner strip.
#include "sdk/mobile_ads.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "ad_fixture.hpp"

namespace {

using ad_testing::kLoadSeconds;
using namespace sdk::mobile_ads;

class MobileAdsTest : public ad_testing::AdFixture {
  protected:
    void LoadAndWait(InterstitialAd& ad) {
        ad.LoadAd(AdRequest::Builder().Build());
        engine.RunSeconds(kLoadSeconds);
    }
};

TEST_F(MobileAdsTest, InitialiseCompletesLater) {
    int completions = 0;
    MobileAds::Initialize([&](const InitializationStatus& status) { completions += status.ready; });
    EXPECT_FALSE(MobileAds::isInitialized());
    engine.RunSeconds(ad_testing::kInitSeconds);
    EXPECT_TRUE(MobileAds::isInitialized());
    EXPECT_EQ(completions, 1);
}

TEST_F(MobileAdsTest, LoadedOnlyOnceTheLoadCompletesAndShowingClearsIt) {
    InterstitialAd ad("unit/1");
    ad.LoadAd(AdRequest::Builder().Build());
    engine.RunSeconds(kLoadSeconds - 0.1);
    EXPECT_FALSE(ad.IsLoaded());
    engine.RunSeconds(0.1);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded());
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().card()->network, "Mobile Ads");
    EXPECT_FALSE(overlay().card()->rewarded);
    overlay().Close();
    engine.RunSeconds(10.0);
    EXPECT_FALSE(ad.IsLoaded()) << "nothing reloads by itself";
}

TEST_F(MobileAdsTest, ShowingWithoutALoadedAdvertisementShowsNothing) {
    InterstitialAd ad("unit/1");
    ad.Show();
    ad.LoadAd(AdRequest::Builder().Build());
    ad.Show();  // still loading
    EXPECT_FALSE(overlay().showing());
}

TEST_F(MobileAdsTest, AFailedLoadLeavesItNotLoadedAndTheLatestLoadWins) {
    InterstitialAd ad("unit/1");
    runtime->SetFillMode(sdk::FillMode::Never);
    ad.LoadAd(AdRequest::Builder().Build());
    engine.RunSeconds(0.5);
    runtime->SetFillMode(sdk::FillMode::Always);
    ad.LoadAd(AdRequest::Builder().Build());  // completes 0.5 s after the failed one
    engine.RunSeconds(0.6);
    EXPECT_FALSE(ad.IsLoaded()) << "the older, failed load was superseded, not applied";
    engine.RunSeconds(0.5);
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(MobileAdsTest, ASecondAdvertisementIsNotShownOverTheFirst) {
    InterstitialAd first("unit/1");
    InterstitialAd second("unit/2");
    first.LoadAd(AdRequest::Builder().Build());
    LoadAndWait(second);
    first.Show();
    second.Show();
    EXPECT_TRUE(second.IsLoaded()) << "refused, so still loaded for later";
}

TEST_F(MobileAdsTest, ADestroyedAdvertisementHearsNothingFromItsLoad) {
    auto ad = std::make_unique<InterstitialAd>("unit/1");
    ad->LoadAd(AdRequest::Builder().Build());
    ad.reset();
    engine.RunSeconds(kLoadSeconds * 2);  // would crash on a dangling load
}

class RewardedAdTest : public MobileAdsTest {
  protected:
    RewardedAdTest() {
        ad.OnUserEarnedReward += [this](const RewardedAd& sender, const Reward&) {
            ++earned;
            senderIsTheAd = &sender == &ad;
            onMainThread = std::this_thread::get_id() == mainThread;
        };
        ad.LoadAd(AdRequest::Builder().Build());
        engine.RunSeconds(kLoadSeconds);
        ad.Show();
    }

    RewardedAd ad{"unit/rewarded"};
    std::thread::id mainThread = std::this_thread::get_id();
    int earned = 0;
    bool senderIsTheAd = false;
    bool onMainThread = false;
};

// Earned once the countdown runs out; the game, suspended behind the card,
// hears of it when the card has gone.
TEST_F(RewardedAdTest, EarnsOnceWatchedToTheEndAndSaysSoWhenTheCardCloses) {
    ASSERT_TRUE(overlay().showing());
    EXPECT_TRUE(overlay().card()->rewarded);
    engine.RunSeconds(9.9);
    EXPECT_FALSE(overlay().countdownDone());
    engine.RunSeconds(5.0);
    EXPECT_TRUE(overlay().countdownDone());
    EXPECT_EQ(earned, 0);
    overlay().Close();
    engine->RunFrame();
    EXPECT_EQ(earned, 1);
    EXPECT_TRUE(senderIsTheAd);
    EXPECT_TRUE(onMainThread);
    engine.RunSeconds(1.0);
    EXPECT_EQ(earned, 1);
}

TEST_F(RewardedAdTest, AnEarlyCloseEarnsNothing) {
    engine.RunSeconds(9.0);
    overlay().Close();
    engine.RunSeconds(5.0);
    EXPECT_EQ(earned, 0);
}

TEST_F(MobileAdsTest, TheBannerStripShowsWhileLoadedAndVisible) {
    BannerView banner(
        "unit/banner",
        AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth),
        AdPosition::Bottom);
    banner.LoadAd(AdRequest::Builder().Build());
    banner.Hide();
    engine.RunSeconds(kLoadSeconds);
    EXPECT_TRUE(banner.isLoaded());
    EXPECT_FALSE(overlay().banner());
    banner.Show();
    ASSERT_TRUE(overlay().banner());
    EXPECT_EQ(overlay().banner()->network, "Mobile Ads");
    banner.Hide();
    EXPECT_FALSE(overlay().banner());
}

TEST_F(MobileAdsTest, TestUnitsAreMarkedAsTestAdvertisements) {
    InterstitialAd test(runtime->settings().testUnits.interstitial);
    LoadAndWait(test);
    test.Show();
    EXPECT_TRUE(overlay().card()->testAd);
    overlay().Close();
    InterstitialAd real("ca-app-pub-0000000000000000/1111111111");
    LoadAndWait(real);
    real.Show();
    EXPECT_FALSE(overlay().card()->testAd);
}

TEST_F(MobileAdsTest, TheAdaptiveBannerIsFullWidthAndFifteenPercentOfTheHeightWithinLimits) {
    struct Case {
        int width, height;
        float dpi;
        int expectedWidthDp, expectedHeightDp;
    };
    for (const Case& c : {Case{1080, 1920, 480.0f, 360, 90},  // phone, portrait
                          Case{1920, 1080, 480.0f, 640, 54},  // phone, landscape
                          Case{720, 1280, 320.0f, 360, 90},
                          Case{2560, 600, 480.0f, 853, 50}}) {  // a low strip: at least 50
        engine::Device::Current().SetScreenSize(c.width, c.height, c.dpi);
        const AdSize size =
            AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth);
        EXPECT_EQ(size.width, c.expectedWidthDp) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expectedHeightDp) << c.width << "x" << c.height;
    }
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(320).width, 320);
}

}  // namespace
