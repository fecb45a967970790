#pragma once
// The main menu scene as launched, headless, with a log of the sound effects
// it plays: tests press the mode and level panels' buttons and step frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "support/headless_game.hpp"

namespace menu_fixture {

namespace PlayerPrefs = engine::PlayerPrefs;
namespace ProfileKeys = game::ProfileKeys;

class MenuFixture : public ::testing::Test {
  protected:
    MenuFixture()
        : game(testing_support::HeadlessOptions(), testing_support::HeadlessGameOptions(),
               game::SceneIndex::kMainMenu) {
        mm = game::MainMenuManager::Instance;
        Frames(1);
        sounds.clear();
    }

    // Steps frames, noting each sound effect that starts.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.engine.RunFrame();
            NoteSounds();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Presses a button as the scene binds it, then lets the frame run.
    void Press(engine::Button& button) {
        button.onClick.Invoke();
        Frames(1);
    }
    void Show(engine::Canvas* panel) {
        mm->EnablePanel(panel);
        Frames(1);
    }

    template <class T>
    T& Find(engine::Canvas* panel) {
        T* found = panel->gameObject().GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Escape, as the back key of a phone.
    void Back() {
        auto& input = game.engine.Service<engine::InputSystem>();
        input.PressKey(engine::Key::Escape);
        Frames(1);
        input.ReleaseKey(engine::Key::Escape);
        Frames(2);
    }

    // The button at a path under the panel's canvas, or null.
    engine::Button* ButtonAt(engine::Canvas* panel, std::string_view path) {
        engine::Transform* found = panel->transform().Find(path);
        return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    }

    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    testing_support::HeadlessGame game;
    game::MainMenuManager* mm = nullptr;
    std::vector<std::string> sounds;  // sound effects in the order they started

  private:
    void NoteSounds() {
        const engine::VoicePool& voices = engine::AudioSystem::Current()->voices();
        for (const engine::VoiceId id : game::AudioManager::Instance->sfxSource->oneShotVoices()) {
            if (id.serial <= lastSerial_) continue;
            lastSerial_ = id.serial;
            if (const engine::AudioClip* clip = voices.ClipOf(id)) sounds.push_back(clip->name());
        }
    }
    uint64_t lastSerial_ = 0;
};

}  // namespace menu_fixture
