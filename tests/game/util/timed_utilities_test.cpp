// The timers, the coin label, the banner rotator and the frame-rate label:
// which clock each one follows, and what a pause does to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/util/currency_update.hpp"
#include "game/util/destroy_after_time.hpp"
#include "game/util/disable_after_time.hpp"
#include "game/util/fps.hpp"
#include "game/util/utm.hpp"
#include "support/test_engine.hpp"

using namespace game;
using engine::GameObject;
using engine::Time::SetTimeScale;

namespace {

// Plays simulated seconds to timed components and reads what they did to their object or label.
// The fixture registers the Prefs and Device services before a test creates objects, and tests
// change the time scale midway to tell scaled clocks from real ones. For coins, a test writes the
// balance to PlayerPrefs, CurrencyUpdate moves the label towards it, and Shown turns the label
// back into a number. The frame-rate test stands outside the fixture because it needs an engine
// with its own frame length.
class TimedUtilitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<engine::Prefs>());
        e->AddService(std::make_unique<engine::Device>());
    }
    // Runs after a failed assertion too, and the rotator test ends with the scale at 0, so the
    // reset belongs here and not at the end of each test.
    void TearDown() override { SetTimeScale(1.0f); }

    testing_support::TestEngine e;
};

TEST_F(TimedUtilitiesTest, DisableFollowsRealTimeAndDestroyWaitsOutAPause) {
    GameObject& toast = engine::CreateObject("Toast");
    toast.AddComponent<DisableAfterTime>().delay = 0.5f;
    engine::CreateObject("Spark").AddComponent<DestroyAfterTime>().delay = 0.5f;
    // Looks the object up by name each time, because a kept reference would dangle once it is
    // destroyed.
    const auto sparkAlive = [] { return engine::Engine::Current().Find("Spark") != nullptr; };
    e.RunSeconds(0.2);
    SetTimeScale(0.0f);
    e.RunSeconds(0.4);  // 0.6 s real, 0.2 s scaled
    EXPECT_FALSE(toast.activeSelf()) << "a real-time wait ends in a pause";
    EXPECT_TRUE(sparkAlive()) << "a scaled wait stands still in a pause";
    SetTimeScale(1.0f);
    // Brings scaled time to 0.2 + 0.25 = 0.45 s, just short of the 0.5 s delay; the next 0.1 s
    // takes it past.
    e.RunSeconds(0.25);
    EXPECT_TRUE(sparkAlive());
    e.RunSeconds(0.1);
    EXPECT_FALSE(sparkAlive());
}

TEST_F(TimedUtilitiesTest, ShowingAnObjectAgainStartsANewWait) {
    GameObject& toast = engine::CreateObject("Toast");
    toast.AddComponent<DisableAfterTime>().delay = 0.5f;
    e.RunSeconds(0.6);
    ASSERT_FALSE(toast.activeSelf());
    toast.SetActive(true);
    // Were the old wait still counted, 0.6 + 0.4 s would be long over; the new one has 0.1 s left.
    e.RunSeconds(0.4);
    EXPECT_TRUE(toast.activeSelf());
    e.RunSeconds(0.2);
    EXPECT_FALSE(toast.activeSelf());
}

int Shown(const engine::Text& label) {
    return game::ParseCoins(label.text);
}

TEST_F(TimedUtilitiesTest, CoinLabelFollowsTheBalanceEachScaledSecond) {
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 250);
    GameObject& o = engine::CreateObject("Coins");
    auto& label = o.AddComponent<engine::Text>();
    label.text = "0";
    o.AddComponent<CurrencyUpdate>().currencyText = &label;
    e.RunSeconds(0.9);
    EXPECT_EQ(label.text, "0") << "the scene's text stands until the first refresh";
    e.RunSeconds(0.2);
    EXPECT_EQ(label.text, "250") << "the first read shows the balance as it stands";
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 1250);  // coins bought
    // Goes from 1.1 s to 2.1 s, over the read at 2 s, so the count has been running for about 0.1
    // s.
    e.RunSeconds(1.0);
    EXPECT_GT(Shown(label), 250) << "the next read starts the count";
    e.RunSeconds(CurrencyUpdate::kCountUpSeconds);
    EXPECT_EQ(label.text, "1,250");
    SetTimeScale(0.0f);
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 50);
    e.RunSeconds(3.0);
    EXPECT_EQ(label.text, "1,250") << "paused";
    SetTimeScale(1.0f);
    e.RunSeconds(1.0);
    EXPECT_EQ(label.text, "50");
}

TEST_F(TimedUtilitiesTest, ArrivingCoinsCountUpEasingOutAndSpendingShowsAtOnce) {
    ASSERT_LT(CurrencyUpdate::kCountUpSeconds, 1.0f) << "each count ends before the next read";
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 200);
    GameObject& o = engine::CreateObject("Coins");
    auto& label = o.AddComponent<engine::Text>();
    o.AddComponent<CurrencyUpdate>().currencyText = &label;
    e.RunSeconds(1.01);  // just past the first read
    ASSERT_EQ(label.text, "200");
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 1200);  // a free-coins video paid
    e.RunSeconds(1.0);                                         // the second read
    std::vector<int> counted;
    for (double t = 0.0; t < CurrencyUpdate::kCountUpSeconds + 0.1; t += 1.0 / 60.0) {
        e->RunFrame();
        counted.push_back(Shown(label));
    }
    // At sixty frames a second the count lasts kCountUpSeconds x 60 entries, so x 30 is the middle
    // one. A steady count from 200 to 1200 would stand at 700 there, which is why the check asks
    // for more.
    const size_t half = static_cast<size_t>(CurrencyUpdate::kCountUpSeconds * 30.0f);
    EXPECT_LT(counted.front(), 400) << "it starts near where it was";
    EXPECT_GT(counted[half], 700) << "eased out: most of the way by half time";
    EXPECT_LT(counted[half], 1200);
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end())) << "it never counts back";
    EXPECT_EQ(counted.back(), 1200);
    EXPECT_GT(std::set<int>(counted.begin(), counted.end()).size(), 20u) << "a count, not a jump";

    // Paused in the middle of a count, it holds its figure.
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 2200);
    e.RunSeconds(1.0 - (CurrencyUpdate::kCountUpSeconds + 0.1) + 0.1);  // 0.1 s into the count
    const int midway = Shown(label);
    EXPECT_GT(midway, 1200);
    EXPECT_LT(midway, 2200);
    SetTimeScale(0.0f);
    e.RunSeconds(2.0);
    EXPECT_EQ(Shown(label), midway);
    SetTimeScale(1.0f);
    e.RunSeconds(CurrencyUpdate::kCountUpSeconds);
    EXPECT_EQ(label.text, "2,200");

    // A purchase: the price comes off at the next read, in one step.
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 400);
    const int before = Shown(label);
    // Stops at the first change, so any figure between 2,200 and 400 would be caught; sixty frames
    // are enough to reach one read.
    for (int frame = 0; frame < 60 && Shown(label) == before; ++frame) e->RunFrame();
    EXPECT_EQ(label.text, "400");
}

struct Rotator {
    GameObject* root = nullptr;
    std::vector<GameObject*> banners;

    // The index of the one active banner, -1 if there is none and -2 if there are several, so a
    // single comparison also proves the others are hidden.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < banners.size(); ++i) {
            if (!banners[i]->activeSelf()) continue;
            if (shown != -1) return -2;  // more than one
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

Rotator MakeRotator(int bannerCount) {
    Rotator r;
    // Lasts until the function returns, so the component has its banner list before the scope
    // closes.
    engine::Engine::BuildScope scope(engine::Engine::Current());
    r.root = &engine::CreateObject("Rotator");
    for (int i = 0; i < bannerCount; ++i) {
        r.banners.push_back(&engine::CreateObject("Banner" + std::to_string(i), r.root));
    }
    r.root->AddComponent<UTM>().utmAds = r.banners;
    return r;
}

TEST_F(TimedUtilitiesTest, RotatorShowsEachBannerForItsDelayInRealTime) {
    Rotator r = MakeRotator(3);
    SetTimeScale(0.0f);  // the rotator keeps going in a paused menu
    // Samples fall 0.1 s after each change: a banner stays 5 s, so three make a round of 15 s and
    // banner 0 is back at 15.1 s.
    const std::pair<double, int> expected[] = {{0.1, 0}, {5.1, 1}, {10.1, 2}, {15.1, 0}, {20.1, 1}};
    double now = 0.0;
    for (const auto& [at, banner] : expected) {
        e.RunSeconds(at - now);
        now = at;
        EXPECT_EQ(r.Shown(), banner) << "at " << at << " s";
    }
    // Banner 1 is up at this point, so seeing 0 afterwards means a restart and not a continuation.
    r.root->SetActive(false);
    r.root->SetActive(true);
    e->RunFrame();
    EXPECT_EQ(r.Shown(), 0) << "reactivated, it starts again from the first banner";
}

TEST_F(TimedUtilitiesTest, RotatorWithOneBannerKeepsItAndWithNoneDoesNothing) {
    Rotator one = MakeRotator(1);
    // Long enough for two changes, which must come back to the only banner.
    e.RunSeconds(12.0);
    EXPECT_EQ(one.Shown(), 0);
    Rotator none = MakeRotator(0);
    e.RunSeconds(6.0);
    EXPECT_TRUE(none.root->activeSelf());
}

// 0.0182 s frames are 54.9 frames a second: the label rounds to the nearest.
TEST(FpsTest, LabelShowsTheRoundedRateAndPauseUnlessTimeRunsAtNormalSpeed) {
    testing_support::TestEngine e(0.0182);
    e->AddService(std::make_unique<engine::Device>());
    auto& fps = engine::CreateObject("Fps").AddComponent<Fps>();
    e.RunSeconds(0.3);
    EXPECT_EQ(fps.text(), "FPS :55");
    SetTimeScale(0.5f);  // slow motion reads like a paused game
    e.RunSeconds(1.5);
    EXPECT_EQ(fps.text(), "Pause");
    SetTimeScale(1.0f);
    e.RunSeconds(1.0);
    EXPECT_EQ(fps.text(), "FPS :55");
}

}  // namespace
