// One pair of ad managers per process, surviving scene loads; the analytics
// manager lives with its scene and starts the SDK each time.
#include <gtest/gtest.h>

#include "engine/core/data_file.hpp"
#include "game/ads/ad_managers_setup.hpp"
#include "game/ads/analytics_manager.hpp"
#include "sdk/ad_fixture.hpp"
#include "sdk/analytics.hpp"

namespace {

using game::AdsManager;
using game::AnalyticsManager;
using game::FallbackAdsManager;

// The text names neither rewardedAdID nor rewardedVideoPlacement, so a pair built from it shows
// what those fields hold when the data is silent: an empty string and "rewardedVideo".
const toml::table kAds = toml::parse(R"(
    adsManager.enableTestMode = false
    adsManager.bannerID = "scene/banner"
    fallbackAdsManager.gameID = "7654321"
    fallbackAdsManager.videoPlacement = "interstitialVideo"
)");

class AdSingletonsTest : public ad_testing::AdFixture {
  protected:
    AdSingletonsTest() {
        for (int scene : {0, 1}) {
            // The loop variable is captured by value because the builder runs later, when the loop
            // is over. Scene 1 is only registered here, so built[1] stays empty until a test loads
            // that scene.
            engine->RegisterScene(
                scene, [this, scene] { built[scene].emplace(game::BuildAdManagers(kAds)); });
        }
        engine->RegisterScene(2, [] {
            engine::CreateObject("Analytics").AddComponent<AnalyticsManager>();
            engine::CreateObject("Analytics copy").AddComponent<AnalyticsManager>();
        });
        engine->LoadSceneNow(0);
    }

    std::optional<game::AdManagers> built[2];
};

TEST_F(AdSingletonsTest, TheBuilderSetsTheFieldsFromTheData) {
    EXPECT_FALSE(built[0]->primary.enableTestMode);
    EXPECT_EQ(built[0]->primary.bannerID, "scene/banner");
    EXPECT_EQ(built[0]->primary.rewardedAdID, "") << "missing keys keep the default";
    EXPECT_EQ(built[0]->fallback.gameID, "7654321");
    EXPECT_EQ(built[0]->fallback.videoPlacement, "interstitialVideo");
    EXPECT_EQ(built[0]->fallback.rewardedVideoPlacement, "rewardedVideo");
}

TEST_F(AdSingletonsTest, AValueOfTheWrongKindStopsTheGame) {
    // The death test runs this in a child process, so the exit does not end the suite. The
    // identifier is a bare integer where kAds has a quoted string, and the message has to name the
    // file, the line and the key.
    EXPECT_EXIT(game::BuildAdManagers(toml::parse("fallbackAdsManager.gameID = 7654321")),
                ::testing::ExitedWithCode(1), "ads.toml:1: fallbackAdsManager.gameID");
}

TEST_F(AdSingletonsTest, TheFirstPairSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    AdsManager* primary = AdsManager::Instance;
    FallbackAdsManager* fallback = FallbackAdsManager::Instance;
    ASSERT_EQ(primary, &built[0]->primary);
    engine->RunFrame();
    // built[1] is dereferenced only after the frame that follows this request, by when scene 1's
    // builder has run.
    engine->LoadScene(1);
    engine->RunFrame();
    EXPECT_EQ(AdsManager::Instance, primary);
    EXPECT_EQ(FallbackAdsManager::Instance, fallback);
    EXPECT_FALSE(primary->isDestroyed());
    EXPECT_TRUE(built[1]->primary.isDestroyed());
    EXPECT_TRUE(built[1]->fallback.isDestroyed());
    engine->RunFrame();
    EXPECT_EQ(engine->FindObjectOfType<AdsManager>(), primary) << "only the first is left";
    EXPECT_EQ(primary->interstitial()->unitId(), "") << "started once, by the first copy";
}

TEST_F(AdSingletonsTest, AnalyticsStartsOncePerSceneThatHoldsIt) {
    engine->LoadScene(2);
    engine->RunFrames(2);
    // A Ref turns false once its component is destroyed, which the check after the second load
    // relies on. A plain pointer would dangle there and could even equal the new manager's
    // address.
    const engine::Ref<AnalyticsManager> first(AnalyticsManager::Instance);
    ASSERT_TRUE(first);
    EXPECT_EQ(engine->Find("Analytics copy"), nullptr) << "the second copy removed itself";
    EXPECT_EQ(sdk::Analytics::initializeCalls(), 1);

    engine->LoadScene(2);
    engine->RunFrames(2);
    EXPECT_FALSE(first) << "not kept across the load";
    EXPECT_NE(AnalyticsManager::Instance, nullptr);
    EXPECT_EQ(sdk::Analytics::initializeCalls(), 2);
}

}  // namespace
