#include "game/scenes/persistent_managers.hpp"

#include "engine/audio/audio_clip_library.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"
#include "game/ads/ad_managers_setup.hpp"
#include "game/scenes/audio_manager_setup.hpp"
#include "game/util/accessibility.hpp"
#include "game/util/fps.hpp"
#include "game/util/frame_rate_switch.hpp"
#include "game/util/text_scale_follower.hpp"
#include "sdk/ad_settings.hpp"

namespace game {

void BuildPersistentManagersOnce() {
    // The scene's first frame is laid out at the player's text size already.
    Accessibility::ApplyTextScale();
    // Found by name: a manager built in this same scene build has no Instance yet.
    if (engine::Engine::Current().Find("AudioManager")) return;
    static engine::AudioClipLibrary clips(engine::Assets::Path("audio"));
    BuildAudioManager(engine::LoadDataFile("sounds.toml", {}), clips);  // names only
    BuildAdManagers(engine::LoadDataFile("ads.toml", sdk::AdDataRanges()));
    engine::GameObject& frameRate = engine::CreateObject("Frame Rate");
    frameRate.AddComponent<Fps>().SetEnabled(false);
    frameRate.AddComponent<FrameRateSwitch>();
    frameRate.AddComponent<TextScaleFollower>();
    engine::DontDestroyOnLoad(frameRate);
}

}  // namespace game
