// The loading panel the main menu shows while the gameplay scene is prepared.
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

Canvas& BuildMenuLoadingPanel(MenuBuild& menu) {
    Canvas& canvas = PanelCanvas("Loading", kLoadingOrder);
    menu.manager.percentageText = &LoadingScreen(canvas.gameObject(), -40.0f);
    return canvas;
}

}  // namespace game::menu_ui
