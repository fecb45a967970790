// The main menu: its start sequence, the relaunch interstitial, the render
// resolution by device class, the panel switch with its cameras, the handlers'
// sounds and interstitials, and the loading into a run.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/render/camera.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/preloader.hpp"
#include "game/util/rotate_around.hpp"
#include "support/game/game_driver.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

// A launch straight into the main menu, as a run's MENU button arrives there.
Launch Menu(const char* ads = "never") {
    return {.scene = SceneIndex::kMainMenu, .ads = ads};
}

// ShownPanels counts over this list, so a panel left out of it could stay open without a test
// noticing.
std::vector<engine::Canvas*> Panels(const MainMenuManager& mm) {
    return {mm.mainmenu,       mm.options,      mm.shop,    mm.modeselection,
            mm.levelselection, mm.carselection, mm.loading, mm.achievements};
}

// Each enabled() adds 0 or 1. A result of 1 together with a check on the expected panel proves
// that the others are closed.
int ShownPanels(const MainMenuManager& mm) {
    int n = 0;
    for (const engine::Canvas* p : Panels(mm)) n += p->enabled();
    return n;
}

// Visits the menu twice: the first visit is spoilt with an engine sound, a stopped time scale and
// paused audio, and the second must clear them all. The checks then compare the sliders, audio
// sources and labels with the profile values written before launch.
TEST(MainMenu, TheStartSequenceSetsTheMenuUpFromTheProfile) {
    GameDriver game({.scene = SceneIndex::kMainMenu, .profile = [](engine::Prefs& p) {
                         p.SetFloat(ProfileKeys::Music, 0.4f);
                         p.SetFloat(ProfileKeys::SFX, 0.7f);
                         p.SetFloat(ProfileKeys::TotalDistance, 3.5f);
                         p.SetInt(ProfileKeys::Width, 1000);
                         p.SetInt(ProfileKeys::Height, 600);
                     }});
    game.engine.RunFrame();
    // What a run leaves behind is undone by the next arrival.
    AudioManager& audio = *AudioManager::Instance;
    audio.PlayEngineSound("Exhaust");
    // Time scale and listener pause are static engine state, so loading a scene does not by itself
    // put them back.
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetPause(true);
    game.engine.LoadScene(SceneIndex::kMainMenu);
    game.engine.RunFrames(2);

    // Taken after the reload, so that it is the new scene's menu; audio was taken before it and is
    // expected to live on across scenes.
    MainMenuManager& mm = game.menu();
    EXPECT_EQ(audio.engineSource->clip, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(mm.musicSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(audio.musicSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(mm.sfxSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(audio.sfxSource->volume, 0.7f);
    EXPECT_EQ(audio.musicSource->clip, AudioManager::Find(audio.musicSounds, "MainMenu")->clip);
    EXPECT_TRUE(audio.musicSource->isPlaying());
    EXPECT_EQ(mm.totalDistanceText->text, "3.50 KM");
    EXPECT_TRUE(mm.mainmenu->enabled());
    EXPECT_EQ(ShownPanels(mm), 1);
    EXPECT_EQ(game.device().targetFrameRate(), 30);
    // This shows only that a request was made; whether the advertisement has loaded is not asked
    // here.
    EXPECT_NE(AdsManager::Instance->interstitial(), nullptr) << "a new interstitial is requested";
    ASSERT_NE(AdsManager::Instance->banner(), nullptr);
    EXPECT_TRUE(AdsManager::Instance->banner()->visible());
}

// No profile is passed, so the volumes seen in the menu are those the game itself picks on a first
// launch, after the boot screen has run its course.
TEST(MainMenu, ANewPlayerReachesTheMenuWithTheFirstLaunchVolumes) {
    GameDriver game;
    game.Run(5.2);
    ASSERT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
    EXPECT_FLOAT_EQ(AudioManager::Instance->musicSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::Instance->sfxSource->volume, 0.5f);
    EXPECT_EQ(game.menu().totalDistanceText->text, "0.00 KM");
}

// Each case boots, looks for the interstitial on the first arrival, then loads the menu again and
// expects none. The interstitial needs both a second launch and an advertisement to serve.
TEST(MainMenu, TheRelaunchInterstitialShowsOncePerLaunchFromTheSecondLaunchOn) {
    struct Case {
        bool secondLaunch;
        const char* ads;
        bool shown;
    };
    for (const Case& c :
         {Case{false, "always", false}, Case{true, "always", true}, Case{true, "never", false}}) {
        GameDriver game({.ads = c.ads, .profile = [&](engine::Prefs& p) {
                             if (c.secondLaunch) p.SetInt(ProfileKeys::FirstTime, 1);
                         }});
        game.Run(5.1);
        ASSERT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
        game.engine.RunFrame();
        EXPECT_EQ(game.ads().showing(), c.shown) << c.secondLaunch << c.ads;
        // The flag goes once the menu has tried, loaded or not; a first launch leaves it.
        EXPECT_EQ(Preloader::fromPreloader, !c.secondLaunch);
        // Closed here so that the last check can only see an advertisement shown by the second
        // arrival.
        if (game.ads().showing()) game.ads().Close();
        // Coming back to the menu later in the same launch shows none.
        AdsManager::Instance->RequestInterstitial();
        // Time for the new request to load: with "always" an interstitial could be shown, so its
        // absence on return is the menu's choice and not a lack of stock.
        game.Run(3.0);
        game.engine.LoadScene(SceneIndex::kMainMenu);
        game.engine.RunFrames(2);
        EXPECT_FALSE(game.ads().showing()) << c.secondLaunch << c.ads;
    }
}

// Calls the static AdjustQuality on a bare engine with only a Device, and reads back the
// resolution it requested. Memory picks the scale first; on the smallest devices the screen's
// diagonal in inches decides as well.
TEST(MainMenu, AdjustQualityScalesTheResolutionByMemoryAndScreenSize) {
    struct Case {
        int memoryMb;
        int width, height;
        float dpi;
        engine::Resolution expected;
    };
    // 1080 x 1920 is a 5.5-inch phone at 400 dpi and a 9.2-inch tablet at 240.
    const Case cases[] = {
        {4096, 1080, 1920, 400.0f, {1080, 1920, true, 0}},
        {2560, 1080, 1920, 400.0f, {972, 1728, false, 60}},
        {2048, 1080, 1920, 400.0f, {972, 1728, false, 60}},
        {1536, 1080, 1920, 367.0f, {864, 1536, false, 60}},  // 6 inches
        {1536, 1080, 1920, 220.0f, {972, 1728, false, 60}},  // 10 inches
        {3072, 1280, 720, 96.0f, {1280, 720, true, 0}},
    };
    for (const Case& c : cases) {
        testing_support::TestEngine e;
        auto& device = e->AddService(std::make_unique<engine::Device>(
            engine::DeviceOverrides{.systemMemoryMb = c.memoryMb, .dpi = c.dpi}));
        device.SetScreenSize(c.width, c.height, c.dpi);
        MainMenuManager::AdjustQuality();
        // Stops the test here, as the result is dereferenced next.
        ASSERT_TRUE(device.requestedResolution());
        const engine::Resolution& r = *device.requestedResolution();
        EXPECT_EQ(r.width, c.expected.width) << c.memoryMb << " " << c.dpi;
        EXPECT_EQ(r.height, c.expected.height) << c.memoryMb << " " << c.dpi;
        EXPECT_EQ(r.fullScreen, c.expected.fullScreen) << c.memoryMb;
        EXPECT_EQ(r.refreshRate, c.expected.refreshRate) << c.memoryMb;
        EXPECT_EQ(device.targetFrameRate(), 30);
    }
}

// Follows the cameras through the panel switches: the garage swaps the main camera's view of the
// player's car for two cameras of its own, and the main menu swaps it back.
TEST(MainMenu, EnablePanelShowsOnePanelAndSwitchesTheCamerasForTheGarage) {
    GameDriver game(Menu());
    game.engine.RunFrame();
    MainMenuManager& mm = game.menu();
    // Culling masks hold one bit per layer, so this bit tells whether the main camera draws the
    // player's car.
    const uint32_t player = 1u << MainMenuManager::kPlayerLayer;
    auto mainMenuView = [&] {
        return (mm.MainCamera->cullingMask & player) && mm.rotateAround->enabled() &&
               !mm.CarCamera->activeSelf() && !mm.UICamera->activeSelf();
    };
    // Not simply the opposite of mainMenuView: a half-done switch, say with CarCamera on but
    // UICamera off, fails both.
    auto garageView = [&] {
        return !(mm.MainCamera->cullingMask & player) && !mm.rotateAround->enabled() &&
               mm.CarCamera->activeSelf() && mm.UICamera->activeSelf();
    };
    EXPECT_TRUE(mainMenuView());
    mm.EnablePanel(mm.carselection);
    EXPECT_TRUE(garageView());
    // The garage's select leads on to mode selection with the garage view kept.
    mm.EnablePanel(mm.modeselection);
    EXPECT_TRUE(garageView());
    EXPECT_TRUE(mm.modeselection->enabled());
    EXPECT_EQ(ShownPanels(mm), 1);
    mm.EnablePanel(mm.mainmenu);
    EXPECT_TRUE(mainMenuView());
    // Goes through all the panels in turn, so each must close the one before it, whichever that
    // was.
    for (engine::Canvas* panel : Panels(mm)) {
        mm.EnablePanel(panel);
        EXPECT_TRUE(panel->enabled());
        EXPECT_EQ(ShownPanels(mm), 1);
    }
}

// Runs each handler from the panel it belongs to, in a new game, and checks its sound, the panel
// it opens and whether an advertisement comes up. A new game per case keeps one handler's spent
// interstitial and sounds out of the next.
TEST(MainMenu, EachHandlerPlaysItsSoundShowsItsPanelAndTheClosingOnesShowAnInterstitial) {
    struct Case {
        const char* name;
        // Pointers to members, because the menu they apply to does not exist until each case
        // launches its game; mm.*c.from picks the panel then.
        engine::Canvas* MainMenuManager::*from;
        void (MainMenuManager::*handler)();
        const char* sound;
        engine::Canvas* MainMenuManager::*to;
        bool interstitial;
    };
    using M = MainMenuManager;
    // Going forward plays ForwardButton and shows no advertisement; going back plays BackButton
    // and shows one. Level selection closes to mode selection, one step back, and not to the main
    // menu.
    const Case cases[] = {
        {"_Play", &M::mainmenu, &M::_Play, "ForwardButton", &M::modeselection, false},
        {"_Garage", &M::mainmenu, &M::_Garage, "ForwardButton", &M::carselection, false},
        {"_Options", &M::mainmenu, &M::_Options, "ForwardButton", &M::options, false},
        {"_LevelSelection", &M::modeselection, &M::_LevelSelection, "ForwardButton",
         &M::levelselection, false},
        {"_Achievements", &M::mainmenu, &M::_Achievements, "ForwardButton", &M::achievements,
         false},
        {"_CloseOptions", &M::options, &M::_CloseOptions, "BackButton", &M::mainmenu, true},
        {"_CloseAchievements", &M::achievements, &M::_CloseAchievements, "BackButton", &M::mainmenu,
         true},
        {"_CloseModeSelection", &M::modeselection, &M::_CloseModeSelection, "BackButton",
         &M::mainmenu, true},
        {"_CloseCarSelection", &M::carselection, &M::_CloseCarSelection, "BackButton", &M::mainmenu,
         true},
        {"_CloseLevelSelection", &M::levelselection, &M::_CloseLevelSelection, "BackButton",
         &M::modeselection, true},
    };
    for (const Case& c : cases) {
        GameDriver game(Menu("always"));
        game.Run(3.0);  // the interstitial loads
        // Needed for the forward handlers too: without a loaded interstitial, seeing none would
        // prove nothing.
        ASSERT_TRUE(AdsManager::Instance->IsInterstitialLoaded()) << c.name;
        MainMenuManager& mm = game.menu();
        // Opens the starting panel directly, not through a handler, which could play a sound or
        // spend the interstitial.
        mm.EnablePanel(mm.*c.from);
        game.engine.RunFrame();
        // A sound of the same name may already be playing, so the handler must add exactly one to
        // this count.
        const int before = game.Sounding(c.sound);
        (mm.*c.handler)();
        EXPECT_EQ(game.Sounding(c.sound), before + 1) << c.name;
        EXPECT_TRUE((mm.*c.to)->enabled()) << c.name;
        EXPECT_EQ(ShownPanels(mm), 1) << c.name;
        EXPECT_EQ(game.ads().showing(), c.interstitial) << c.name;
    }
}

// Spends the first network's interstitial while the second still has an advertisement ready, then
// closes panel after panel. No frames run in between, so nothing can reload and each switch has to
// happen within the call.
TEST(MainMenu, AClosingHandlerWithTheInterstitialSpentShowsNothingAndGoesOnAtOnce) {
    GameDriver game(Menu("always"));
    game.Run(3.0);  // both networks have loaded
    AdsManager::Instance->ShowInterstitial();
    game.ads().Close();
    MainMenuManager& mm = game.menu();
    using M = MainMenuManager;
    for (void (M::*close)() : {&M::_CloseOptions, &M::_CloseModeSelection, &M::_CloseCarSelection,
                               &M::_CloseLevelSelection}) {
        (mm.*close)();
        EXPECT_FALSE(game.ads().showing()) << "the second network serves only the loading";
        EXPECT_EQ(ShownPanels(mm), 1);
    }
}

// The shop is opened as a layer and not by the one-panel switch: the garage's canvas and camera
// stay on beneath it, and closing the shop leaves the player in the garage and not in the main
// menu.
TEST(MainMenu, TheShopLiesOverTheGarageAndLeavesItAsItWas) {
    GameDriver game(Menu());
    game.engine.RunFrame();
    MainMenuManager& mm = game.menu();
    mm._Garage();
    // Counted after _Garage, which plays the same sound, so that only the shop's own is measured.
    const int forward = game.Sounding("ForwardButton");
    mm._FreeCash();
    EXPECT_EQ(game.Sounding("ForwardButton"), forward + 1);
    EXPECT_TRUE(mm.shop->enabled());
    EXPECT_TRUE(mm.carselection->enabled());
    EXPECT_TRUE(mm.CarCamera->activeSelf());
    mm._CloseFreeCash();
    EXPECT_FALSE(mm.shop->enabled());
    EXPECT_TRUE(mm.carselection->enabled());
    EXPECT_GE(game.Sounding("BackButton"), 1);
}

// Enters the loading panel with the interstitial ready and again with it spent, and tells the two
// networks apart by the name on the card shown.
TEST(MainMenu, LoadingShowsTheInterstitialIfLoadedElseTheSecondNetworksAdvertisement) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "interstitial loaded" : "interstitial spent");
        GameDriver game(Menu("always"));
        game.Run(3.0);  // both networks have loaded
        ASSERT_TRUE(AdsManager::Instance->IsInterstitialLoaded());
        if (!loaded) {
            // Showing and closing uses up the first network's advertisement; with no frames run
            // before _Loading, no new one can arrive.
            AdsManager::Instance->ShowInterstitial();
            game.ads().Close();
        }
        MainMenuManager& mm = game.menu();
        mm._Loading();
        // Has to hold before card() is followed below.
        ASSERT_TRUE(game.ads().showing());
        const sdk::AdSettings& networks = sdk::AdRuntime::Current().settings();
        EXPECT_EQ(game.ads().card()->network,
                  loaded ? networks.primaryName : networks.secondaryName);
        EXPECT_TRUE(mm.loading->enabled()) << "the count runs under the advertisement";
    }
}

// With no advertisement to cover the game, the count starts at once. The steps bracket its end:
// after 2.5 + 2.4 = 4.9 seconds the menu is still active, and at 5.1 the run is.
TEST(MainMenu, LoadingWithNoAdvertisementReadyStillCountsFiveSecondsIntoARun) {
    GameDriver game(Menu("never"));
    game.Run(1.0);
    MainMenuManager& mm = game.menu();
    mm._Loading();
    EXPECT_FALSE(game.ads().showing());
    EXPECT_TRUE(mm.loading->enabled());
    EXPECT_EQ(ShownPanels(mm), 1);
    EXPECT_EQ(game.Sounding("Loading"), 1);
    game.Run(2.5);
    // Half of the five seconds has gone, yet the label reads 49 and not 50.
    EXPECT_EQ(mm.percentageText->text, "49%");
    game.Run(2.4);
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
    game.Run(0.2);
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kGameplay);
}

// Moves the sliders as a player would and expects each change both in the saved profile and in the
// live audio source, then opens the links.
TEST(MainMenu, TheVolumeSlidersAndTheLinks) {
    GameDriver game(Menu());
    game.engine.RunFrame();
    MainMenuManager& mm = game.menu();
    mm.musicSlider->SetValue(0.8f);
    mm.sfxSlider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(game.prefs().GetFloat(ProfileKeys::Music), 0.8f);
    EXPECT_FLOAT_EQ(AudioManager::Instance->musicSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(game.prefs().GetFloat(ProfileKeys::SFX), 0.1f);
    // The effects slider sets the engine's source as well as the one for short effects.
    EXPECT_FLOAT_EQ(AudioManager::Instance->engineSource->volume, 0.1f);

    mm.links._MoreGames();
    mm.links._PrivacyPolicy();
    mm.links._RateUs();
    // The whole list is compared, so the links must open in the order called, once each. The store
    // link ends with the device's own app identifier.
    const std::vector<std::string> expected{
        "https://laneshift.example.com/games", "https://laneshift.example.com/privacy",
        "https://play.google.com/store/apps/details?id=" + game.device().appIdentifier()};
    EXPECT_EQ(game.device().openedUrls(), expected);
}

}  // namespace
