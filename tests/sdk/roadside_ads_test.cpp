// The primary network's stand-in: loaded once a load completes, showing
// clears it, rewards only for a watched advertisement, the banner strip.
#include "sdk/roadside_ads.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "ad_fixture.hpp"

namespace {

using ad_testing::kLoadSeconds;
using namespace sdk::roadside_ads;

class RoadsideAdsTest : public ad_testing::AdFixture {
  protected:
    // Runs the engine for a whole load time, so loads begun earlier on other advertisements
    // complete as well.
    void LoadAndWait(Interstitial& ad) {
        ad.Load();
        engine.RunSeconds(kLoadSeconds);
    }
};

TEST_F(RoadsideAdsTest, InitialiseCompletesLater) {
    int completions = 0;
    // Adds 1 only for a status that is ready, so a failed start would leave the count at 0.
    Network::Start([&](const StartStatus& status) { completions += status.ready; });
    EXPECT_FALSE(Network::started());
    engine.RunSeconds(ad_testing::kInitSeconds);
    EXPECT_TRUE(Network::started());
    EXPECT_EQ(completions, 1);
}

TEST_F(RoadsideAdsTest, LoadedOnlyOnceTheLoadCompletesAndShowingClearsIt) {
    Interstitial ad("unit/1");
    ad.Load();
    engine.RunSeconds(kLoadSeconds - 0.1);
    EXPECT_FALSE(ad.ready());
    engine.RunSeconds(0.1);
    ASSERT_TRUE(ad.ready());
    ad.Show();
    // Cleared at the moment of showing, while the card is still up.
    EXPECT_FALSE(ad.ready());
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().card()->network, "Roadside Ads");
    EXPECT_FALSE(overlay().card()->rewarded);
    overlay().Close();
    // Ten seconds are far more than a load needs, so a reload begun on closing would have
    // completed by the check.
    engine.RunSeconds(10.0);
    EXPECT_FALSE(ad.ready()) << "nothing reloads by itself";
}

TEST_F(RoadsideAdsTest, ShowingWithoutALoadedAdvertisementShowsNothing) {
    Interstitial ad("unit/1");
    // Two states without an advertisement are tried: nothing asked for yet, and a load under way.
    // Show() must do nothing in both.
    ad.Show();
    ad.Load();
    ad.Show();  // still loading
    EXPECT_FALSE(overlay().showing());
}

TEST_F(RoadsideAdsTest, AFailedLoadLeavesItNotLoadedAndTheLatestLoadWins) {
    Interstitial ad("unit/1");
    runtime->SetFillMode(sdk::FillMode::Never);
    ad.Load();
    engine.RunSeconds(0.5);
    runtime->SetFillMode(sdk::FillMode::Always);
    ad.Load();  // completes 0.5 s after the failed one
    // Now 1.1 s after the first load and 0.6 s after the second: the first has run its time, the
    // second has not. The next 0.5 s brings the second to 1.1 s, when it must be ready despite the
    // earlier failure.
    engine.RunSeconds(0.6);
    EXPECT_FALSE(ad.ready()) << "the older, failed load was superseded, not applied";
    engine.RunSeconds(0.5);
    EXPECT_TRUE(ad.ready());
}

TEST_F(RoadsideAdsTest, ASecondAdvertisementIsNotShownOverTheFirst) {
    Interstitial first("unit/1");
    Interstitial second("unit/2");
    first.Load();
    // The wait for the second also completes the first, so both are ready and the refusal below is
    // due only to the card that is up.
    LoadAndWait(second);
    first.Show();
    second.Show();
    EXPECT_TRUE(second.ready()) << "refused, so still loaded for later";
}

TEST_F(RoadsideAdsTest, ADestroyedAdvertisementHearsNothingFromItsLoad) {
    auto ad = std::make_unique<Interstitial>("unit/1");
    ad->Load();
    ad.reset();
    engine.RunSeconds(kLoadSeconds * 2);  // would crash on a dangling load
}

class RewardedVideoTest : public RoadsideAdsTest {
  protected:
    // Runs before each test body, so a test begins with the card up and its countdown just
    // started. The handler may capture this because the advertisement is a member and goes away
    // with the fixture.
    RewardedVideoTest() {
        ad.rewardEarned += [this](const RewardedVideo& sender, const Payout&) {
            ++earned;
            // Compares addresses: the handler must be given the advertisement itself, not a copy
            // of it.
            senderIsTheAd = &sender == &ad;
            onMainThread = std::this_thread::get_id() == mainThread;
        };
        ad.Load();
        engine.RunSeconds(kLoadSeconds);
        ad.Show();
    }

    RewardedVideo ad{"unit/rewarded"};
    std::thread::id mainThread = std::this_thread::get_id();
    int earned = 0;
    bool senderIsTheAd = false;
    bool onMainThread = false;
};

// Earned once the countdown runs out; the game, suspended behind the card,
// hears of it when the card has gone.
TEST_F(RewardedVideoTest, EarnsOnceWatchedToTheEndAndSaysSoWhenTheCardCloses) {
    ASSERT_TRUE(overlay().showing());
    EXPECT_TRUE(overlay().card()->rewarded);
    // The countdown is still running at 9.9 s and must be over by 14.9 s, after the next wait.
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
    // A further second shows that the reward is given once and not repeated on later frames.
    engine.RunSeconds(1.0);
    EXPECT_EQ(earned, 1);
}

TEST_F(RewardedVideoTest, AnEarlyCloseEarnsNothing) {
    engine.RunSeconds(9.0);
    overlay().Close();
    // This runs to 14 s in all, beyond the point where the countdown would have ended, so a
    // countdown that went on after the close would show up as a reward.
    engine.RunSeconds(5.0);
    EXPECT_EQ(earned, 0);
}

TEST_F(RoadsideAdsTest, TheBannerStripShowsWhileLoadedAndVisible) {
    Banner banner("unit/banner", BannerSize::Adaptive(BannerSize::kScreenWidth),
                  BannerEdge::Bottom);
    banner.Load();
    // Hidden while still loading. The load goes on regardless and the banner becomes ready, but
    // the overlay has no strip until Show().
    banner.Hide();
    engine.RunSeconds(kLoadSeconds);
    EXPECT_TRUE(banner.ready());
    EXPECT_FALSE(overlay().banner());
    banner.Show();
    ASSERT_TRUE(overlay().banner());
    EXPECT_EQ(overlay().banner()->network, "Roadside Ads");
    banner.Hide();
    EXPECT_FALSE(overlay().banner());
}

TEST_F(RoadsideAdsTest, TestUnitsAreMarkedAsTestAdvertisements) {
    Interstitial test(runtime->settings().testUnits.interstitial);
    LoadAndWait(test);
    test.Show();
    EXPECT_TRUE(overlay().card()->testAd);
    // The first card has to go before the next is shown, since a second advertisement is refused
    // while one is up.
    overlay().Close();
    Interstitial real("laneshift/interstitial");
    LoadAndWait(real);
    real.Show();
    EXPECT_FALSE(overlay().card()->testAd);
}

TEST_F(RoadsideAdsTest, TheAdaptiveBannerIsFullWidthAndFifteenPercentOfTheHeightWithinLimits) {
    struct Case {
        int width, height;
        float dpi;
        int expectedWidthDp, expectedHeightDp;
    };
    // Pixels become dp by 160 / dpi. The first case is 1080 * 160 / 480 = 360 wide and 640 high;
    // 15% of 640 is 96, cut to the upper limit of 90. In landscape the height is 360 dp, which
    // gives 54. The low strip is 853 by 200 dp, whose 30 is raised to 50.
    for (const Case& c : {Case{1080, 1920, 480.0f, 360, 90},  // phone, portrait
                          Case{1920, 1080, 480.0f, 640, 54},  // phone, landscape
                          Case{720, 1280, 320.0f, 360, 90},
                          Case{2560, 600, 480.0f, 853, 50}}) {  // a low strip: at least 50
        // Must come before Adaptive(), which works from the current screen size and density.
        engine::Device::Current().SetScreenSize(c.width, c.height, c.dpi);
        const BannerSize size = BannerSize::Adaptive(BannerSize::kScreenWidth);
        EXPECT_EQ(size.width, c.expectedWidthDp) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expectedHeightDp) << c.width << "x" << c.height;
    }
    // A width given in dp is kept as it is, whatever the screen left by the last case.
    EXPECT_EQ(BannerSize::Adaptive(320).width, 320);
}

}  // namespace
