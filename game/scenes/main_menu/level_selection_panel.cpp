// Level selection: the challenge levels' panel, reached from mode selection.
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;

Canvas& BuildLevelSelectionPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Level Selection", kPanelOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.55f);
    BackButton(root, [&mm] { mm._CloseLevelSelection(); });
    PanelTitle(root, "SELECT LEVEL");
    CoinBalance(root);
    return canvas;
}

}  // namespace game::menu_ui
