#include "game/scenes/game_setup.hpp"

#include <filesystem>
#include <memory>

#include "content/gallery/gallery_scene.hpp"
#include "content/gallery/gallery_writer.hpp"
#include "content/sound/audition.hpp"
#include "engine/core/assets.hpp"
#include "engine/prefs/prefs_files.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_kit.hpp"
#include "galleries/render_demo.hpp"
#include "galleries/ui_gallery.hpp"
#include "game/autopilot/advertisement_card.hpp"
#include "game/base/scene_index.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/profile_check.hpp"
#include "game/frontend/shop_purchases.hpp"
#include "game/run/replay_player.hpp"
#include "game/run/replay_store.hpp"
#include "game/run/run_tally.hpp"
#include "game/scenes/boot_scene.hpp"
#include "game/scenes/gameplay_scene.hpp"
#include "game/scenes/launch_choices.hpp"
#include "game/scenes/main_menu_scene.hpp"
#include "game/scenes/replay_launch.hpp"
#include "sdk/ad_networks_setup.hpp"
#include "sdk/store_setup.hpp"

namespace game {
namespace {

std::optional<int> RunTool(const engine::LaunchOptions& options, const GameOptions& game) {
    if (const std::optional<int> status = RunReplayLaunch(options, game, InstallGame))
        return status;
    if (game.audition) return content::RunAudition(*game.audition, engine::Assets::Path("audio"));
    if (game.galleryShots) {
        engine::UiKit::SetStyle(UiTheme::kKitStyle);  // the captions are in the game's look
        std::error_code ignored;  // a folder that cannot be made fails at the first picture
        std::filesystem::create_directories(*game.galleryShots, ignored);
        return content::WriteContentGallery(*game.galleryShots,
                                            {.quality = options.quality.value_or(2)});
    }
    return std::nullopt;
}

// The profile file's folder; none for a profile in memory.
std::optional<std::filesystem::path> ProfileFolder(const engine::LaunchOptions& options) {
    if (options.profileInMemory) return std::nullopt;
    const std::optional<std::string> profile =
        options.profilePath ? options.profilePath : engine::DefaultProfilePath();
    if (!profile) return std::nullopt;
    return std::filesystem::absolute(*profile).parent_path();
}

// Replays live in a folder beside the profile file; a profile in memory keeps
// only its last run, in memory.
std::optional<std::filesystem::path> ReplayFolder(const engine::LaunchOptions& options) {
    const std::optional<std::filesystem::path> folder = ProfileFolder(options);
    if (!folder) return std::nullopt;
    return *folder / "replays";
}

// The store's record of the account, beside the profile but apart from it,
// as a store's servers outlive a phone's data; none for a profile in memory.
std::string StoreLedgerPath(const engine::LaunchOptions& options) {
    const std::optional<std::filesystem::path> folder = ProfileFolder(options);
    return folder ? (*folder / "store-account.txt").string() : std::string();
}

}  // namespace

void InstallGame(engine::Engine& engine, const engine::LaunchOptions& options,
                 const GameOptions& game) {
    engine::UiKit::SetStyle(UiTheme::kKitStyle);
    if (game.gallery == "ui")
        return engine.RegisterScene(SceneIndex::kGallery, galleries::BuildUiGallery);
    if (game.gallery == "render")
        return engine.RegisterScene(SceneIndex::kGallery, galleries::BuildRenderDemo);
    if (game.gallery == "content") {
        return content::RegisterContentGallery(engine, SceneIndex::kGallery,
                                               options.quality.value_or(2));
    }
    // A player's launch runs on the real clock: let the renderer time whether
    // drawing smaller pays on this device.
    if (auto* renderer = engine.FindService<engine::Renderer>(); renderer && !options.headless)
        renderer->MeasureRenderScale(true);
    sdk::InstallAdNetworks(engine, game.ads, options.seed);
    if (game.autopilot) WatchAdvertisementsAsAPlayer();
    RunTally::Install(engine);
    ReplayPlayer::Install(engine);
    ReplayStore::Install(engine, ReplayFolder(options));
    MendProfile();
    // Written now for a launch into a later scene, and again by the boot scene
    // after a first launch has set the profile up.
    const LaunchChoices choices = LaunchChoices::From(options, game);
    choices.Apply();
    const GameplaySettings settings = GameplaySettings::Load(options, game);
    ShopPurchases::Install(
        engine,
        sdk::store::InstallStore(engine, game.store, options.seed, StoreLedgerPath(options)),
        LoadShopOffers());
    RegisterBootScene(engine, choices);
    RegisterMainMenuScene(engine, settings);
    RegisterGameplayScene(engine, settings);
}

engine::GameSetup MakeGameSetup() {
    // The parsed values land here; every hook of the setup shares them.
    auto game = std::make_shared<GameOptions>();
    return {
        .options = GameOptionTable(*game),
        .runTool = [game](const engine::LaunchOptions& o) { return RunTool(o, *game); },
        .install = [game](engine::Engine& e,
                          const engine::LaunchOptions& o) { InstallGame(e, o, *game); },
        .firstScene =
            [game](const engine::LaunchOptions&) {
                return game->gallery ? SceneIndex::kGallery : SceneIndex::kBoot;
            },
        .firstFrameColor = engine::Vec3(engine::Lerp(kBootBackdropTop, kBootBackdropBottom, 0.5f))};
}

}  // namespace game
