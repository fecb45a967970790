// The boot scene: the first launch's profile, later launches' mark and caption,
// the percentage count and its length by platform, the hold, then the main menu.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/loading_manager.hpp"
#include "game/frontend/preloader.hpp"
#include "sdk/analytics.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

// Most tests here start the game on a chosen profile and platform, run it for a set time, and read
// the boot scene's Preloader, the stored keys and the active scene. The first frame settles the
// profile, then the percentage count runs, then the hold, and then the main menu loads. Times are
// picked just before and just after these turning points. The last test drives a LoadingManager on
// a panel of its own, which counts in the same way and loads the gameplay scene.
Preloader& ThePreloader(GameDriver& game) {
    return *game.engine.FindObjectOfType<Preloader>();
}

// The mark makes this a later launch; the coins and the music volume are values that a wiped
// profile would not have.
void SecondLaunchProfile(engine::Prefs& p) {
    p.SetInt(ProfileKeys::FirstTime, 1);
    p.SetInt(ProfileKeys::Currency, 1234);
    p.SetFloat(ProfileKeys::Music, 0.9f);
}

TEST(Boot, AFirstLaunchWipesTheProfileAndSeedsItInOrder) {
    // A profile without "FirstTime" and without progress (new, or cleared from outside)
    // starts over; settings and the first car are no progress.
    {
        // TotalCarsEqquiped is written but not seeded again, so its absence later proves that the
        // whole store was cleared.
        GameDriver game({.profile = [&](engine::Prefs& p) {
            p.SetFloat(ProfileKeys::Music, 0.9f);
            p.SetInt(ProfileKeys::CarEqquipedKey(0), 1);
            p.SetInt(ProfileKeys::TotalCarsEqquiped, 4);
        }});
        game.engine.RunFrame();
        engine::Prefs& p = game.prefs();
        EXPECT_EQ(p.GetInt(ProfileKeys::FirstTime), 1);
        EXPECT_EQ(p.GetInt(ProfileKeys::Currency), 0);
        // The 0.9 written above is gone and the seeded volume stands in its place.
        EXPECT_FLOAT_EQ(p.GetFloat(ProfileKeys::Music), 0.25f);
        EXPECT_FLOAT_EQ(p.GetFloat(ProfileKeys::SFX), 0.5f);
        EXPECT_EQ(p.GetInt(ProfileKeys::Width), game.device().screenWidth());
        EXPECT_EQ(p.GetInt(ProfileKeys::Height), game.device().screenHeight());
        EXPECT_FALSE(p.HasKey(ProfileKeys::TotalCarsEqquiped)) << "the store was cleared";
        EXPECT_FALSE(p.HasKey(ProfileKeys::ShowReSeesionAd));
        EXPECT_TRUE(Preloader::fromPreloader);
        EXPECT_EQ(ThePreloader(game).versionText->text, "V " + game.device().appVersion());
        EXPECT_EQ(game.device().sleepTimeout(), engine::Device::kNeverSleep);
        // The hold runs on the first launch too, and the caption stays as designed.
        game.Run(4.5);
        EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kBoot);
        EXPECT_EQ(ThePreloader(game).loadingText->text, "LOADING...");
        // 4.5 s and then 5.1 s lie on either side of the end of the two-second count plus the
        // hold.
        game.Run(0.6);
        EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
    }
}

TEST(Boot, ADamagedOrMissingFirstLaunchMarkIsMendedAndTheProgressKept) {
    // The damages cover an absent mark, two wrong numbers and a value of the wrong type.
    const std::function<void(engine::Prefs&)> damages[] = {
        [](engine::Prefs&) {},  // deleted: the progress beside it still says a later launch
        [](engine::Prefs& p) { p.SetInt(ProfileKeys::FirstTime, 2); },
        [](engine::Prefs& p) { p.SetInt(ProfileKeys::FirstTime, 0); },
        [](engine::Prefs& p) { p.SetFloat(ProfileKeys::FirstTime, 1.0f); },
    };
    for (const auto& damage : damages) {
        GameDriver game({.profile = [&](engine::Prefs& p) {
            damage(p);
            // These coins are the progress that tells a damaged mark from a first launch; without
            // them the deleted case would be wiped.
            p.SetInt(ProfileKeys::Currency, 999);
        }});
        game.engine.RunFrame();
        EXPECT_EQ(game.prefs().GetInt(ProfileKeys::FirstTime), 1);
        EXPECT_EQ(game.prefs().GetInt(ProfileKeys::Currency), 999);
        // The relaunch key shows that the launch took the later-launch path, not just that the
        // coins survived.
        EXPECT_EQ(game.prefs().GetInt(ProfileKeys::ShowReSeesionAd), 1);
    }
}

TEST(Boot, ALaterLaunchKeepsTheProfileMarksTheRelaunchAndCaptionsTheHold) {
    GameDriver game({.profile = SecondLaunchProfile});
    game.engine.RunFrame();
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::Currency), 1234);
    EXPECT_FLOAT_EQ(game.prefs().GetFloat(ProfileKeys::Music), 0.9f);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::ShowReSeesionAd), 1);
    EXPECT_EQ(ThePreloader(game).loadingText->text, "LOADING...") << "not before the count ends";
    // Just past the two-second count, so the caption has changed while the hold still keeps the
    // boot scene.
    game.Run(2.1);
    EXPECT_EQ(ThePreloader(game).loadingText->text, "LOADING AD...");
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kBoot);
}

TEST(Boot, TheCountLastsTwoSecondsOnADesktopAndDelayOnAndroid) {
    struct Case {
        engine::RuntimePlatform platform;
        float delay;
        double countSeconds;
    };
    using enum engine::RuntimePlatform;
    // The two desktop rows differ in delay but not in length, which shows that the delay is
    // ignored there.
    for (const Case& c : {Case{Desktop, 7.0f, 2.0}, Case{Desktop, 0.0f, 2.0},
                          Case{Android, 4.0f, 4.0}, Case{Android, 1.0f, 1.0}}) {
        GameDriver game({.platform = c.platform});
        // Set before a frame has run, so the count starts with this value instead of the scene's
        // own.
        ThePreloader(game).delay = c.delay;  // before its first frame
        // The four runs add up around both ends. For a 4 s count they stop at 3.9 s, 4.1 s, then
        // 0.1 s before and 0.1 s after 4 s plus the hold.
        game.Run(c.countSeconds - 0.1);
        EXPECT_LT(ThePreloader(game).lerpAmount(), 1.0f) << c.delay;
        game.Run(0.2);
        // The count is complete here, yet the text stops at 98.
        EXPECT_EQ(ThePreloader(game).percentageText->text, "98%") << c.delay;
        game.Run(Preloader::kHoldSeconds - 0.2);
        EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kBoot) << c.delay;
        game.Run(0.2);
        EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu) << c.delay;
    }
}

TEST(Boot, WithNoDelayOnAndroidTheCountNeverRunsAndTheHoldFollowsAtOnce) {
    GameDriver game({.platform = engine::RuntimePlatform::Android, .profile = SecondLaunchProfile});
    ThePreloader(game).delay = 0.0f;
    // A single frame is enough to reach the hold's caption, as there is no count to wait for.
    game.engine.RunFrame();
    EXPECT_EQ(ThePreloader(game).percentageText->text, "0%") << "the designed text stays";
    EXPECT_EQ(ThePreloader(game).loadingText->text, "LOADING AD...");
    game.Run(Preloader::kHoldSeconds);
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
}

TEST(Boot, TheCountShows24PercentAtHalfASecondAndNeverMoreThan98) {
    GameDriver game;
    Preloader& preloader = ThePreloader(game);
    game.Run(0.5);
    EXPECT_EQ(preloader.percentageText->text, "24%");
    int highest = 0;
    // These frames carry the count past its end. Keeping the highest value catches a number above
    // 98 that showed for one frame only.
    for (int frame = 0; frame < 150; ++frame) {
        game.engine.RunFrame();
        // atoi stops at the percent sign, so "98%" reads as 98.
        highest = std::max(highest, std::atoi(preloader.percentageText->text.c_str()));
    }
    EXPECT_EQ(highest, 98);
    EXPECT_EQ(preloader.percentageText->text, "98%");
}

TEST(Boot, TheBootSceneHoldsThePersistentManagersAndStartsTheAnalytics) {
    GameDriver game;
    game.engine.RunFrame();
    ASSERT_NE(AudioManager::Instance, nullptr);
    // Kept to compare after the scene change: a manager built anew by the main menu would have
    // another address.
    AudioManager* audio = AudioManager::Instance;
    EXPECT_TRUE(sdk::Analytics::isInitialized());
    EXPECT_EQ(sdk::Analytics::initializeCalls(), 1);
    // Long enough for the count and the hold together.
    game.Run(5.2);
    ASSERT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
    game.engine.RunFrame();
    EXPECT_EQ(sdk::Analytics::initializeCalls(), 2) << "the main menu holds one too";
    EXPECT_EQ(AudioManager::Instance, audio) << "it survives the scene load";
    EXPECT_NE(game.engine.Find("AdsManager"), nullptr);
    EXPECT_NE(game.engine.Find("FallbackAdsManager"), nullptr);
}

TEST(LoadingManager, ActivatingItCountsThenLoadsTheGameplaySceneOnce) {
    GameDriver game;
    game.engine.RunFrame();
    // The boot scene's own load is already counted, so later checks are relative to this number.
    const int loadsBefore = game.engine.sceneLoadCount();
    engine::GameObject* panel = nullptr;
    LoadingManager* loading = nullptr;
    {
        engine::Engine::BuildScope scope(game.engine);
        panel = &engine::CreateObject("Loading Panel");
        // Inactive before the component is added, so the count cannot begin until the panel is
        // activated below.
        panel->SetActive(false);
        loading = &panel->AddComponent<LoadingManager>();
        loading->delay = 1.0f;
        loading->percentageText = &panel->AddComponent<engine::Text>();
    }
    game.Run(0.5);
    EXPECT_EQ(game.engine.sceneLoadCount(), loadsBefore) << "nothing until it is activated";
    panel->SetActive(true);
    // A second enabling starts a second count; both end in the same load.
    loading->SetEnabled(false);
    loading->SetEnabled(true);
    // 0.9 s of the one-second delay leaves the count unfinished; the next 0.2 s carry it over the
    // end.
    game.Run(0.9);
    EXPECT_EQ(game.engine.sceneLoadCount(), loadsBefore);
    EXPECT_LT(loading->lerpAmount(), 1.0f);
    game.Run(0.2);
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kGameplay);
    // Two counts were started, but the gameplay scene is loaded once.
    EXPECT_EQ(game.engine.sceneLoadCount(), loadsBefore + 1);
}

}  // namespace
