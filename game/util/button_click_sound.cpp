/*
 * Plays a clip when the button on the same object is clicked; the listener captures `this`, so
 * OnDestroy must remove it before the component goes away.
 */
#include "game/util/button_click_sound.hpp"

#include "engine/ui/button.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

void ButtonClickSound::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        listener_ = button->onClick.AddListener([this] { Play(); });
    }
}

void ButtonClickSound::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(listener_);
}

void ButtonClickSound::Play() const {
    if (_clip && AudioManager::Instance) AudioManager::Instance->sfxSource->PlayOneShot(_clip);
}

}  // namespace game
