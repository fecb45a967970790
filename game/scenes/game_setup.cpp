#include "game/scenes/game_setup.hpp"

#include <filesystem>

#include "content/gallery/gallery_scene.hpp"
#include "content/gallery/gallery_writer.hpp"
#include "content/sound/audition.hpp"
#include "engine/audio/audio_clip_library.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/demo_scene.hpp"
#include "engine/ui/gallery.hpp"
#include "game/ads/ad_managers_setup.hpp"
#include "game/ads/analytics_manager.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/audio_manager_setup.hpp"
#include "game/scenes/gameplay_scene.hpp"
#include "game/scenes/scene_index.hpp"
#include "sdk/ad_networks_setup.hpp"

namespace game {
namespace {

std::optional<int> RunTool(const engine::LaunchOptions& options) {
    if (options.audition)
        return content::RunAudition(*options.audition, engine::Assets::Path("audio"));
    if (options.galleryShots) {
        std::error_code ignored;  // a folder that cannot be made fails at the first picture
        std::filesystem::create_directories(*options.galleryShots, ignored);
        return content::WriteContentGallery(*options.galleryShots,
                                            {.quality = options.quality.value_or(2)});
    }
    return std::nullopt;
}

// The managers that live for the whole process, made before the first scene.
void BuildPersistentObjects(engine::Engine& engine) {
    engine::Engine::BuildScope scope(engine);
    static engine::AudioClipLibrary clips(engine::Assets::Path("audio"));
    BuildAudioManager(engine::LoadDataFile("sounds.toml"), clips);
    BuildAdManagers(engine::LoadDataFile("ads.toml"));
}

}  // namespace

void InstallGame(engine::Engine& engine, const engine::LaunchOptions& options) {
    if (options.gallery == "ui")
        return engine.RegisterScene(SceneIndex::kGallery, engine::BuildUiGallery);
    if (options.gallery == "render")
        return engine.RegisterScene(SceneIndex::kGallery, engine::BuildRenderDemo);
    sdk::InstallAdNetworks(engine, options);
    if (options.car)
        engine.Service<engine::Prefs>().SetInt(ProfileKeys::SelectedCarIndex, *options.car);
    BuildPersistentObjects(engine);
    RegisterGameplayScene(engine, GameplaySettings::Load(options));
}

engine::GameSetup MakeGameSetup() {
    return {.runTool = RunTool,
            .install = InstallGame,
            .firstScene = [](const engine::LaunchOptions& o) {
                return o.gallery ? SceneIndex::kGallery : SceneIndex::kGameplay;
            }};
}

}  // namespace game
