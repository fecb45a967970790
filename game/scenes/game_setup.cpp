#include "game/scenes/game_setup.hpp"

#include <filesystem>

#include "content/gallery/gallery_scene.hpp"
#include "content/gallery/gallery_writer.hpp"
#include "content/sound/audition.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/demo_scene.hpp"
#include "engine/ui/gallery.hpp"
#include "game/scenes/boot_scene.hpp"
#include "game/scenes/gameplay_scene.hpp"
#include "game/scenes/launch_choices.hpp"
#include "game/scenes/main_menu_scene.hpp"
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

}  // namespace

void InstallGame(engine::Engine& engine, const engine::LaunchOptions& options) {
    if (options.gallery == "ui")
        return engine.RegisterScene(SceneIndex::kGallery, engine::BuildUiGallery);
    if (options.gallery == "render")
        return engine.RegisterScene(SceneIndex::kGallery, engine::BuildRenderDemo);
    sdk::InstallAdNetworks(engine, options);
    // Written now for a launch into a later scene, and again by the boot scene
    // after a first launch has set the profile up.
    const LaunchChoices choices = LaunchChoices::From(options);
    choices.Apply();
    const GameplaySettings settings = GameplaySettings::Load(options);
    RegisterBootScene(engine, choices);
    RegisterMainMenuScene(engine, settings);
    RegisterGameplayScene(engine, settings);
}

engine::GameSetup MakeGameSetup() {
    return {.runTool = RunTool,
            .install = InstallGame,
            .firstScene = [](const engine::LaunchOptions& o) {
                return o.gallery ? SceneIndex::kGallery : SceneIndex::kBoot;
            }};
}

}  // namespace game
