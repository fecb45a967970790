/*
 * Registers a builder that the engine runs when it makes the boot scene. The builder creates the
 * managers, the analytics, the Preloader and the launch choices, then draws the splash and hands
 * its texts to the Preloader. The Preloader has to exist before the screen, which is wired to it.
 */
#include "game/scenes/boot_scene.hpp"

#include "engine/ui/ui_kit.hpp"
#include "game/ads/analytics_manager.hpp"
#include "game/base/scene_index.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/preloader.hpp"
#include "game/scenes/apply_launch_choices.hpp"
#include "game/scenes/persistent_managers.hpp"
#include "game/util/percentage_bar.hpp"

namespace game {
namespace {

using namespace engine;
using namespace engine::UiKit;

// The count's length on Android, where it covers the ad network's start.
constexpr float kAndroidCountSeconds = 3.0f;

// A full-screen splash: the game's name large, the percentage over a slim
// bar, the caption under it and the version small in a corner.
void BuildBootScreen(Preloader& preloader) {
    Canvas& canvas = CreateCanvas("Boot Screen", 0);
    GameObject& root = canvas.gameObject();
    auto& backdrop = Element("Backdrop", root, UiPlace::FullScreen()).AddComponent<Image>();
    backdrop.sprite = Sprite::Gradient(kBootBackdropTop, kBootBackdropBottom);
    // A warm horizon glow under the title, as a highway at dusk, edge to edge
    // like the backdrop (full bleed).
    auto& glow = Element("Glow", root,
                         {.anchorMin = {0, 0},
                          .anchorMax = {1, 0.5f},
                          .pivot = {0.5f, 0},
                          .size = {0, 0},
                          .fullBleed = true})
                     .AddComponent<Image>();
    // Transparent at the top and faintly orange at the bottom, so the glow fades out towards the
    // middle of the screen, where its box ends.
    glow.sprite = Sprite::Gradient({1.0f, 0.55f, 0.15f, 0.0f}, {1.0f, 0.45f, 0.10f, 0.16f});
    // Decoration only, so it must not catch taps.
    glow.raycastTarget = false;
    // Best fit may shrink the title from 230 to no less than 120 when it is too wide for its box.
    Text& title = Label(root, UiPlace::At({0.5f, 0.5f}, {1000, 230}, {0, 150}), "LANESHIFT",
                        FontFace::Display, 230.0f);
    title.settings.bestFit = true;
    title.settings.minSize = 120.0f;
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -8};
    Label(root, UiPlace::At({0.5f, 0.5f}, {1000, 50}, {0, 10}), "ENDLESS HIGHWAY RACING",
          FontFace::BodyBold, 34.0f, UiTheme::kAccent);

    // One 120-unit box holds both the number and the bar. The number takes the top 80 units (40 to
    // 120 from the bottom) and the bar spans 8 to 24, which leaves 16 units between them.
    GameObject& progress =
        Element("Progress", root, UiPlace::At({0.5f, 0.5f}, {720, 120}, {0, -170}));
    Text& percentage = Label(progress, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, "0%",
                             FontFace::Display, 72.0f);
    // Sits on the box and is given the label and the fill to drive. Both start at zero, "0%" and
    // 0.0, so they agree before the first update.
    auto& bar = progress.AddComponent<PercentageBar>();
    bar.percentage = &percentage;
    bar.fill = &Bar(progress, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 16}}, 0.0f);
    Text& caption = Label(root, UiPlace::At({0.5f, 0.5f}, {900, 50}, {0, -270}), "LOADING...",
                          FontFace::BodyBold, 30.0f, UiTheme::kTextDim);
    Text& version = Label(root, {{1, 0}, {1, 0}, {1, 0}, {-36, 28}, {300, 40}}, "V",
                          FontFace::BodyBold, 26.0f, UiTheme::kTextDim, TextAnchor::MiddleRight);

    // The Preloader was made before these texts existed, so it gets them here, by pointer.
    preloader.percentageText = &percentage;
    preloader.loadingText = &caption;
    preloader.versionText = &version;
}

void BuildBootScene(const LaunchChoices& choices) {
    BuildPersistentManagersOnce();
    CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    auto& preloader = CreateObject("Preloader").AddComponent<Preloader>();
    preloader.delay = kAndroidCountSeconds;
    // Keep this after the Preloader's creation, since the choices must be written after its Start.
    CreateObject("Launch Choices").AddComponent<ApplyLaunchChoices>().choices = choices;
    BuildBootScreen(preloader);
}

}  // namespace

// The choices are captured by copy because the builder runs later, when InstallGame's local
// variable is gone.
void RegisterBootScene(engine::Engine& engine, const LaunchChoices& choices) {
    engine.RegisterScene(SceneIndex::kBoot, [choices] { BuildBootScene(choices); });
}

}  // namespace game
