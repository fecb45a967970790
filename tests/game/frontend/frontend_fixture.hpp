#pragma once
// The whole game headless from a chosen scene, with a profile in memory that a
// test fills before the first scene is built, and the sounds a test can ask
// about.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/preloader.hpp"
#include "game/util/audio_manager.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/headless_game.hpp"

namespace frontend_fixture {

struct Launch {
    int scene = game::SceneIndex::kBoot;
    const char* ads = "never";
    engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
    int memoryMb = 4096;
    bool autopilot = false;
    bool fromPreloader = false;  // the process-wide flag as an earlier boot left it
    std::function<void(engine::Prefs&)> profile;  // written before the first scene
    // An offscreen window of this size and a renderer, for pictures.
    std::optional<engine::Vec2> window;
    // Without a window: the screen size the device reports.
    std::optional<engine::Vec2> screen;
    std::optional<engine::UiInsets> safeArea;  // emulated, as --safe-area does
};

class FrontEnd {
  public:
    explicit FrontEnd(const Launch& launch = Launch())
        : engine(std::make_unique<engine::FixedClock>(1.0 / 60.0)) {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        engine::LaunchOptions o = testing_support::HeadlessOptions();
        o.profileInMemory = true;
        game::GameOptions g = testing_support::HeadlessGameOptions();
        g.ads = launch.ads;
        g.autopilot = launch.autopilot;
        o.device.platform = launch.platform;
        o.device.systemMemoryMb = launch.memoryMb;
        if (launch.window) {
            o.offscreenWindow = true;
            o.windowWidth = static_cast<int>(launch.window->x);
            o.windowHeight = static_cast<int>(launch.window->y);
        }
        o.device.safeArea = launch.safeArea;
        engine::AddEngineServices(engine, o);
        if (launch.screen) {
            device().SetScreenSize(static_cast<int>(launch.screen->x),
                                   static_cast<int>(launch.screen->y), 420.0f);
        }
        if (launch.profile) launch.profile(engine.Service<engine::Prefs>());
        game::InstallGame(engine, o, g);
        game::Preloader::fromPreloader = launch.fromPreloader;
        engine.LoadSceneNow(launch.scene);
    }

    void Run(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    engine::Prefs& prefs() { return engine.Service<engine::Prefs>(); }
    engine::Device& device() { return engine.Service<engine::Device>(); }
    sdk::AdOverlay& ads() { return sdk::AdRuntime::Current().overlay(); }
    game::MainMenuManager& menu() { return *game::MainMenuManager::Instance; }

    // How many one-shots of the named effect are sounding now.
    int Sounding(const std::string& sound) {
        const game::AudioManager& audio = *game::AudioManager::Instance;
        const game::Sound* s = game::AudioManager::Find(audio.sfxSounds, sound);
        if (!s) return 0;
        const engine::VoicePool& voices = engine::AudioSystem::Current()->voices();
        int n = 0;
        for (engine::VoiceId id : audio.sfxSource->oneShotVoices()) {
            if (voices.IsPlaying(id) && voices.ClipOf(id) == s->clip.get()) ++n;
        }
        return n;
    }

    // The button of that name, as the scene made it.
    engine::Button& ButtonNamed(const std::string& name) {
        engine::GameObject* o = engine.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<engine::Button>();
    }

    engine::Engine engine;
};

// A player some way in, so every panel has figures and choices to show.
inline void PlayerSomeWayIn(engine::Prefs& p) {
    using namespace game::ProfileKeys;
    p.SetInt(FirstTime, 1);
    p.SetInt(Currency, 12450);
    p.SetFloat(TotalDistance, 86.37f);
    p.SetInt(SelectedCarIndex, 3);
    p.SetInt(LevelReached, 6);
    p.SetInt(ModeKey(1), 1);
    p.SetInt(ModeKey(2), 1);
}

}  // namespace frontend_fixture
