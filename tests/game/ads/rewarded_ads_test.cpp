// Reward buttons and the reward dispatch: which network serves a press, what
// each reward grants, and that an unearned advertisement grants nothing.
#include "game/ads/rewarded_ads.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/fallback_ads_manager.hpp"
#include "game/ads/reward_dispatch.hpp"
#include "game/base/profile_keys.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"
#include "sdk/ad_fixture.hpp"

namespace {

using ad_testing::kInitSeconds;
using ad_testing::kLoadSeconds;
using namespace game;
namespace PlayerPrefs = engine::PlayerPrefs;

class RewardedAdsTest : public ad_testing::AdFixture {
  protected:
    RewardedAdsTest() {
        engine->AddService(std::make_unique<engine::Prefs>());
        audio = &engine->AddService(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
        engine->RegisterScene(0, [this] { Build(); });
        engine->LoadSceneNow(0);
        engine->RunFrame();
        engine.RunSeconds(kInitSeconds + kLoadSeconds);
    }

    void Build() {
        primary = &engine::CreateObject("AdsManager").AddComponent<AdsManager>();
        secondary = &engine::CreateObject("FallbackAdsManager").AddComponent<FallbackAdsManager>();
        secondary->gameID = "laneshift-test";
        engine::GameObject& o = engine::CreateObject("AudioManager");
        auto& sounds = o.AddComponent<AudioManager>();
        // Long enough to still sound when the test looks, whenever the reward came.
        const std::vector<int16_t> samples(8000 * 60, 1000);
        sounds.sfxSounds = {{"CoinReceived", std::make_shared<engine::AudioClip>(
                                                 "CoinReceived", 8000, 1, samples)}};
        sounds.sfxSource = &o.AddComponent<engine::AudioSource>();
        rewards = &engine::CreateObject("Buttons").AddComponent<RewardedAds>();
    }

    // Lets the advertisement on screen end as the viewer chooses.
    enum class End { Watched, ClosedEarly, Skipped };
    // ClosedEarly and Skipped wait equally long and differ only in the final call. The primary
    // grants nothing when closed early, while the secondary grants even when skipped.
    void Finish(End how) {
        ASSERT_TRUE(overlay().showing());
        engine.RunSeconds(how == End::Watched ? 30.0 : runtime->settings().skipAfterSeconds);
        how == End::Skipped ? overlay().Skip() : overlay().Close();
        engine->RunFrame();  // the network's callback arrives
    }

    engine::AudioSystem* audio = nullptr;
    AdsManager* primary = nullptr;
    FallbackAdsManager* secondary = nullptr;
    RewardedAds* rewards = nullptr;
};

TEST_F(RewardedAdsTest, FreeCoinsPayAThousandWithTheirSound) {
    PlayerPrefs::SetInt(ProfileKeys::Currency, 250);
    rewards->_FreeCoins();
    Finish(End::Watched);
    // The reward is added to the balance, not written over it: 250 + 1000.
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 1250);
    EXPECT_EQ(audio->voices().playingCount(), 1u) << "CoinReceived";
    EXPECT_FALSE(primary->freeCoinsButtonPressed) << "granted once";
}

TEST_F(RewardedAdsTest, ThePrimaryServesTheFirstPressAndTheSecondaryTheRest) {
    rewards->_FreeCoins();
    EXPECT_EQ(overlay().card()->network, runtime->settings().primaryName);
    Finish(End::Watched);
    EXPECT_EQ(primary->rewardDispatchCount(), 1);
    // The primary's only advertisement was used by the first press and is not reloaded, so this
    // press falls through to the secondary.
    rewards->_FreeCoins();
    EXPECT_NE(overlay().card()->network, runtime->settings().primaryName);
    Finish(End::Watched);
    EXPECT_EQ(primary->rewardDispatchCount(), 1);
    EXPECT_EQ(secondary->rewardDispatchCount(), 1);
    // Two grants of 1000 on a profile that started without coins.
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 2000);
}

// An early close grants nothing; the next press replaces the pending revive,
// so watching the next advertisement pays the coins and no revive (which
// would need a run that does not exist here).
TEST_F(RewardedAdsTest, AnAdvertisementClosedEarlyGrantsNothingAndTheNextPressReplacesIt) {
    rewards->_Revive();
    // The flag goes to both managers, so whichever network serves the press finds the reward to
    // grant.
    EXPECT_TRUE(primary->reviveButtonPressed && secondary->reviveButtonPressed);
    Finish(End::ClosedEarly);
    EXPECT_EQ(primary->rewardDispatchCount(), 0);
    EXPECT_TRUE(primary->reviveButtonPressed) << "left pending";
    rewards->_FreeCoins();
    // The new press clears the old revive on both managers. A flag left on either one could be
    // granted by a later dispatch.
    EXPECT_FALSE(primary->reviveButtonPressed || secondary->reviveButtonPressed);
    Finish(End::Watched);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 1000);
}

TEST_F(RewardedAdsTest, ASkippedSecondaryAdvertisementStillGrants) {
    rewards->_FreeCoins();
    // Closing early earns nothing but still uses the advertisement up, which sends the next press
    // to the secondary. The final 1000 therefore comes from the second press alone.
    Finish(End::ClosedEarly);  // the primary's one advertisement is spent
    rewards->_FreeCoins();
    Finish(End::Skipped);
    EXPECT_EQ(secondary->rewardDispatchCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 1000);
}

// Every rewarded button answers a press that starts no video, so it never
// seems dead; a press that does start one says nothing.
TEST_F(RewardedAdsTest, APressThatStartsNoVideoSaysSo) {
    using Handler = void (*)(RewardedAds&);
    rewards->_FreeCoins();
    EXPECT_EQ(Notice::Showing(), "");
    Finish(End::Watched);  // the primary's one advertisement is spent
    runtime->SetFillMode(sdk::FillMode::Never);
    rewards->_FreeCoins();
    EXPECT_EQ(Notice::Showing(), "") << "the secondary had one";
    Finish(End::Watched);  // and fails to load the next
    const Handler presses[] = {
        [](RewardedAds& r) { r._FreeCoins(); }, [](RewardedAds& r) { r._2xReward(); },
        [](RewardedAds& r) { r._Revive(); }, [](RewardedAds& r) { r._SkipLevel(); },
        [](RewardedAds& r) { r._UnlockCar(); }};
    for (const Handler press : presses) {
        Notice::Show("");
        press(*rewards);
        EXPECT_FALSE(overlay().showing());
        EXPECT_EQ(Notice::Showing(), "NO VIDEO RIGHT NOW");
    }
}

// What the run and the garage own pays through the grants they register.
TEST_F(RewardedAdsTest, ARegisteredGrantPaysItsOwnRewardWhileItsOwnerLives) {
    struct Owner : engine::Component {};
    Owner& owner = engine::CreateObject("Run").AddComponent<Owner>();
    int revives = 0;
    RegisterRewardGrant(&PendingRewardFlags::reviveButtonPressed, owner, [&] { ++revives; });
    rewards->_Revive();
    Finish(End::Watched);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(primary->reviveButtonPressed) << "granted once";

    PendingRewardFlags skip{.skipLevelButtonPressed = true};
    DispatchReward(skip);
    EXPECT_EQ(revives, 1) << "another reward's flag";
    EXPECT_FALSE(skip.skipLevelButtonPressed) << "cleared though nobody pays it";

    engine::Destroy(owner.gameObject());
    PendingRewardFlags revive{.reviveButtonPressed = true};
    DispatchReward(revive);
    EXPECT_EQ(revives, 1) << "its owner is gone";
    EXPECT_FALSE(revive.reviveButtonPressed);
}

TEST_F(RewardedAdsTest, TheDispatchGrantsOnlyTheFirstPendingRewardInItsOrder) {
    // Two rewards are pending at once. Free coins come before the level skip in the dispatch's
    // order, so the skip keeps its flag.
    PendingRewardFlags flags{.freeCoinsButtonPressed = true, .skipLevelButtonPressed = true};
    DispatchReward(flags);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 1000);
    EXPECT_TRUE(flags.skipLevelButtonPressed) << "left for a later dispatch";
    PendingRewardFlags none;
    // With no flag set the dispatch grants nothing, and the balance stays at the earlier 1000.
    DispatchReward(none);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::Currency), 1000);
}

}  // namespace
