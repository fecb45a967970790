/*
 * Runs the boot sequence: the first frame settles the profile, then starts a routine that advances
 * a count frame by frame, holds, and switches scene. The routine reads a profile mark that the
 * setup may just have written, so the setup has to come first.
 */
#include "game/frontend/preloader.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/profile_mark.hpp"
#include "game/base/scene_index.hpp"
#include "game/util/loading_count.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

void Preloader::Start() {
    engine::Device& device = engine::Device::Current();
    device.SetSleepTimeout(engine::Device::kNeverSleep);
    versionText->text = "V " + device.appVersion();
    SetUpProfile();
    fromPreloader = true;
    StartRoutine(LoadScene(device.isAndroid() ? delay : kDesktopCountSeconds));
}

void Preloader::SetUpProfile() {
    if (KeepsProfile()) {
        PlayerPrefs::SetInt(ProfileKeys::ShowReSeesionAd, 1);
        return;
    }
    // A first launch, or a profile cleared from outside: start over.
    const engine::Device& device = engine::Device::Current();
    // Must come before the writes below, which it would otherwise erase. It also drops the
    // relaunch mark that the loading routine tests.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(ProfileKeys::FirstTime, 1);
    PlayerPrefs::SetInt(ProfileKeys::Currency, 0);
    PlayerPrefs::SetFloat(ProfileKeys::Music, ProfileKeys::FirstLaunchMusic);
    PlayerPrefs::SetFloat(ProfileKeys::SFX, ProfileKeys::FirstLaunchSFX);
    PlayerPrefs::SetInt(ProfileKeys::Width, device.screenWidth());
    PlayerPrefs::SetInt(ProfileKeys::Height, device.screenHeight());
}

engine::Routine Preloader::LoadScene(float seconds) {
    float t = 0.0f;
    // The condition does the work: each call advances t and the label, and the loop gives up a
    // frame until the count reports its end.
    while (
        AdvanceLoadingCount(t, seconds, engine::Time::deltaTime(), lerpAmount_, *percentageText)) {
        co_await engine::NextFrame();
    }
    if (PlayerPrefs::GetInt(ProfileKeys::ShowReSeesionAd) == 1) loadingText->text = "LOADING AD...";
    co_await engine::WaitSeconds(kHoldSeconds);
    engine::SceneManager::LoadScene(SceneIndex::kMainMenu);
}

}  // namespace game
