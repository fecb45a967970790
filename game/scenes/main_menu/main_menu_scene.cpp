/*
 * Registers the main menu scene with the engine and assembles it from the panel builders when the
 * scene is built. One MenuBuild passes through the builders, carrying the manager, the settings
 * and the pointers that one builder leaves for a later one. The canvases they return are stored in
 * MainMenuManager, which works with them from then on. The order of the calls matters, since
 * several steps use what earlier ones made.
 */
#include "game/scenes/main_menu_scene.hpp"

#include "game/ads/analytics_manager.hpp"
#include "game/autopilot/menu_autopilot.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/back_key.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/daily_reward.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/achievement_watch.hpp"
#include "game/scenes/confirmation_panel.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/scenes/mission_list_card.hpp"
#include "game/scenes/persistent_managers.hpp"

namespace game {
namespace {

void BuildMainMenuScene(const GameplaySettings& settings) {
    BuildPersistentManagersOnce();
    engine::GameObject& o = engine::CreateObject("MainMenuManager");
    auto& mm = o.AddComponent<MainMenuManager>();
    mm.links = settings.links;
    engine::CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();

    menu_ui::MenuBuild menu{mm, settings};
    menu_ui::BuildShowroom(menu);
    mm.mainmenu = &menu_ui::BuildMainMenuPanel(menu);
    mm.options = &menu_ui::BuildOptionsPanel(menu);
    mm.shop = &menu_ui::BuildShopPanel(menu);
    mm.modeselection = &menu_ui::BuildModeSelectionPanel(menu);
    mm.levelselection = &menu_ui::BuildLevelSelectionPanel(menu);
    mm.carselection = &menu_ui::BuildCarSelectionPanel(menu);
    // Follows the car selection builder, because the card's garage is looked up on the manager's
    // object.
    menu_ui::BuildDailyRewardCard(mm.mainmenu->gameObject(), settings.dailyCoins).garage =
        mm.GetComponent<CarSelection>();
    // Under the distance in landscape; under the promotion card in portrait.
    panel_parts::MissionListCard(
        mm.mainmenu->gameObject(), {{0, 1}, {0, 1}, {0, 1}, {48, -336}, {520, 270}},
        {{0, 1}, {0, 1}, {0, 1}, {48, -496}, {560, 270}}, settings.missions, true);
    mm.achievements = &menu_ui::BuildAchievementsPanel(menu);
    mm.loading = &menu_ui::BuildMenuLoadingPanel(menu);
    panel_parts::ConfirmationPanel(menu_ui::kConfirmationOrder);
    // Has to come after the shop and car selection builders, whose buttons it binds.
    menu_ui::BindMenuRewards(menu);
    o.AddComponent<AchievementWatch>().achievements = settings.achievements;
    auto& back = o.AddComponent<BackKey>();
    back.mainMenu = mm.mainmenu;
    back.quit = &menu_ui::BuildQuitPanel();
    if (settings.autopilot) MenuAutopilot::CreateOnce();
}

}  // namespace

void RegisterMainMenuScene(engine::Engine& engine, const GameplaySettings& settings) {
    // The lambda keeps its own copy of the settings, so building the scene later does not depend
    // on the caller's object still being alive.
    engine.RegisterScene(SceneIndex::kMainMenu, [settings] { BuildMainMenuScene(settings); });
}

}  // namespace game
