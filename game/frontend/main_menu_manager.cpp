/*
 * Runs the menu scene from its start sequence to the loading of the gameplay scene. Start applies
 * the stored display and sound settings, opens the main menu and deals with the ads. After that
 * the button handlers move between panels, mostly through Forward and Back, and EnablePanel is the
 * one place that changes the visible panel together with the cameras. The shop is the exception,
 * switched on and off by itself. _Loading ends the visit with a coroutine that counts on the
 * loading panel and then changes scene.
 */
#include "game/frontend/main_menu_manager.hpp"

#include <cmath>

#include "content/cars/player_cars.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/interstitial_or_fallback.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/preloader.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/loading_count.hpp"
#include "game/util/panel_set.hpp"
#include "game/util/rotate_around.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

void Interstitial() {
    AdsManager::Instance->ShowInterstitial();
}

}  // namespace

void MainMenuManager::Start() {
    AudioManager& audio = *AudioManager::Instance;
    // A run leaves its engine loop on the source.
    if (audio.engineSource->clip) audio.engineSource->clip = nullptr;
    engine::Device& device = engine::Device::Current();
    // The full-screen flag sizes a phone's screen; a desktop keeps the window
    // the player has and draws the size asked for inside it (Device::SetResolution).
    device.SetResolution({.width = PlayerPrefs::GetInt(ProfileKeys::Width),
                          .height = PlayerPrefs::GetInt(ProfileKeys::Height),
                          .fullScreen = true,
                          .refreshRate = 60});
    // LoadScene counts with the scaled deltaTime, so a time scale left at zero would hold the
    // loading count where it is.
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
    // Comes after the stored size has been set, so the resolution it asks for is the one requested
    // last.
    AdjustQuality();
    // The volume is taken back from the slider, so what is applied and stored again is what the
    // slider shows.
    musicSlider->SetValue(PlayerPrefs::GetFloat(ProfileKeys::Music));
    MusicVolume(musicSlider->value());
    sfxSlider->SetValue(PlayerPrefs::GetFloat(ProfileKeys::SFX));
    SFXVolume(sfxSlider->value());
    audio.PlayMusic("MainMenu");
    totalDistanceText->text = FormatKilometres(PlayerPrefs::GetFloat(ProfileKeys::TotalDistance));
    EnablePanel(mainmenu);
    // Once per launch, at the first arrival here; the flag goes even when no
    // interstitial has loaded.
    if (PlayerPrefs::GetInt(ProfileKeys::ShowReSeesionAd) == 1 && Preloader::fromPreloader) {
        Preloader::fromPreloader = false;
        Interstitial();
    }
    AdsManager::Instance->RequestInterstitial();
    AdsManager::Instance->ShowBanner();
}

void MainMenuManager::AdjustQuality() {
    engine::Device& device = engine::Device::Current();
    device.SetTargetFrameRate(30);
    const float width = static_cast<float>(device.screenWidth());
    const float height = static_cast<float>(device.screenHeight());
    const float diagonalPixels = std::sqrt(width * width + height * height);
    const int memory = device.systemMemoryMb();
    if (memory >= kFullResolutionMemoryMb) {
        device.SetResolution({.width = device.screenWidth(),
                              .height = device.screenHeight(),
                              .fullScreen = true,
                              .refreshRate = 0});
        return;
    }
    // A 1920 by 1080 screen with 2560 MB renders at 1728 by 972. With 1536 MB and 400 dpi its
    // diagonal is about 5.5 inches, under the small-phone limit, so it drops to 1536 by 864. Low
    // memory on a larger screen keeps 0.9.
    float scale = 0.9f;
    if (memory < kSmallPhoneMemoryMb && diagonalPixels / device.dpi() < kSmallPhoneInches)
        scale = 0.8f;
    device.SetResolution({.width = static_cast<int>(width * scale),
                          .height = static_cast<int>(height * scale),
                          .fullScreen = false,
                          .refreshRate = 60});
}

void MainMenuManager::EnablePanel(engine::Canvas* panel) {
    // Only the main menu and the garage change the cameras; other panels keep the arrangement they
    // were opened from, so the options opened from the main menu still have the car and the
    // turning camera behind them. The mask operations touch the player layer's bit alone and leave
    // the other layers as set.
    if (panel == mainmenu) {
        MainCamera->cullingMask |= 1u << kPlayerLayer;
        rotateAround->SetEnabled(true);
        UICamera->SetActive(false);
        CarCamera->SetActive(false);
    } else if (panel == carselection) {
        MainCamera->cullingMask &= ~(1u << kPlayerLayer);
        rotateAround->SetEnabled(false);
        UICamera->SetActive(true);
        CarCamera->SetActive(true);
    }
    // The shop is in the list too, so moving to another panel also closes it.
    ShowOnly(std::array{mainmenu, options, shop, modeselection, levelselection, carselection,
                        loading, achievements},
             *panel);
}

void MainMenuManager::Forward(engine::Canvas* panel) {
    PlaySound("ForwardButton");
    EnablePanel(panel);
}

void MainMenuManager::Back(engine::Canvas* panel) {
    Interstitial();
    PlaySound("BackButton");
    EnablePanel(panel);
}

void MainMenuManager::_Play() {
    Forward(modeselection);
}

void MainMenuManager::_Garage() {
    Forward(carselection);
}

void MainMenuManager::_FreeCash() {
    PlaySound("ForwardButton");
    // Enabled directly, since EnablePanel would hide the panel beneath, which has to be there when
    // the shop closes.
    shop->SetEnabled(true);
}

void MainMenuManager::_CloseFreeCash() {
    PlaySound("BackButton");
    shop->SetEnabled(false);
}

void MainMenuManager::_Options() {
    Forward(options);
}

void MainMenuManager::_CloseOptions() {
    Back(mainmenu);
}

void MainMenuManager::_CloseModeSelection() {
    Back(mainmenu);
}

void MainMenuManager::_CloseCarSelection() {
    Interstitial();
    PlaySound("BackButton");
    // The car on show may be one that was only browsed, so the stored choice is put back before
    // the main menu shows it. CarSelection has to sit on this same object.
    gameObject().GetComponent<CarSelection>()->SelectCar(
        StoredSelectedCar(content::kPlayerCarCount));
    EnablePanel(mainmenu);
}

void MainMenuManager::_LevelSelection() {
    Forward(levelselection);
}

void MainMenuManager::_CloseLevelSelection() {
    Back(modeselection);
}

void MainMenuManager::_Achievements() {
    Forward(achievements);
}

void MainMenuManager::_CloseAchievements() {
    Back(mainmenu);
}

void MainMenuManager::_Loading() {
    ShowInterstitialOrFallback();
    // The count starts in the same call as the advertisement request and doesn't wait for an
    // answer from it.
    StartRoutine(LoadScene(kLoadingSeconds));
}

void MainMenuManager::MusicVolume(float value) {
    AudioManager::Instance->MusicVolume(value);
    PlayerPrefs::SetFloat(ProfileKeys::Music, value);
}

void MainMenuManager::SFXVolume(float value) {
    AudioManager::Instance->SFXVolume(value);
    PlayerPrefs::SetFloat(ProfileKeys::SFX, value);
}

engine::Routine MainMenuManager::LoadScene(float seconds) {
    PlaySound("Loading");
    EnablePanel(loading);
    float t = 0.0f;
    while (
        AdvanceLoadingCount(t, seconds, engine::Time::deltaTime(), lerpAmount_, *percentageText)) {
        // Hands control back between advances so the panel can draw the new percentage; once the
        // count returns false the scene loads without a further wait.
        co_await engine::NextFrame();
    }
    engine::SceneManager::LoadScene(SceneIndex::kGameplay);
}

}  // namespace game
