/*
 * Keeps one quality level in the profile and carries it to the platform and to the marks of the
 * quality buttons. OnEnable stores a default from the device's memory if there is none, OnClick
 * stores the button's own level, and both end in Check, which reads the profile back.
 */
#include "game/frontend/graphics_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

GraphicsController::graphicsLevel GraphicsController::DefaultFor(int systemMemoryMb) {
    if (systemMemoryMb >= kHighMemoryMb) return High;
    if (systemMemoryMb >= kMediumMemoryMb) return Medium;
    return Low;
}

int GraphicsController::StoredLevel() {
    // Gives the default without storing it; the first OnEnable does the storing.
    if (!PlayerPrefs::HasKey(ProfileKeys::GraphicsState))
        return DefaultFor(engine::Device::Current().systemMemoryMb());
    return PlayerPrefs::GetInt(ProfileKeys::GraphicsState);
}

void GraphicsController::OnEnable() {
    if (!PlayerPrefs::HasKey(ProfileKeys::GraphicsState)) {
        PlayerPrefs::SetInt(ProfileKeys::GraphicsState,
                            DefaultFor(engine::Device::Current().systemMemoryMb()));
    }
    Check();
}

void GraphicsController::OnClick() {
    AudioManager::Instance->PlaySFX("ForwardButton");
    PlayerPrefs::SetInt(ProfileKeys::GraphicsState, _graphicsLevel);
    for (GraphicsController* button :
         engine::Engine::Current().FindObjectsOfType<GraphicsController>()) {
        button->Check();
    }
}

void GraphicsController::Check() {
    // All marks go dark before the level is read, so an out-of-range level leaves none lit and the
    // platform's quality as it was.
    low->SetActive(false);
    med->SetActive(false);
    high->SetActive(false);
    engine::GameObject* marks[] = {low, med, high};
    const int level = PlayerPrefs::GetInt(ProfileKeys::GraphicsState);
    if (level < Low || level > High) return;  // an unknown level changes nothing
    marks[level]->SetActive(true);
    engine::Device::Current().SetQualityLevel(level);
}

}  // namespace game
